/*
 * Keeps three things in step whenever the board is shown or hidden: its object, a shared flag and
 * its modal.
 */
#include "shell/screens/quit_board_page.h"

#include "online/game_configs.h"
#include "shell/screens/exit_page.h"

namespace tarnwick {

void QuitBoard::onStart() {
    obj = this;
    HideQuitBoard();
}

void QuitBoard::ShowQuitBoard() {
    object().setActive(true);
    gameConfigs::ismoreGamesShowing = true;
    modal_.open();
}

void QuitBoard::HideQuitBoard() {
    object().setActive(false);
    gameConfigs::ismoreGamesShowing = false;
    modal_.close();
}

// With no exit page nothing is withdrawn, and the caller is told so.
bool QuitBoard::withdrawTheQuestion() {
    if (!ExitPage::Obj) return false;
    ExitPage::Obj->withdraw();
    return true;
}

}  // namespace tarnwick
