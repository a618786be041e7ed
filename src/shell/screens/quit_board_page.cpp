#include "shell/screens/quit_board_page.h"

#include "online/game_configs.h"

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

}  // namespace tarnwick
