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
}

void QuitBoard::HideQuitBoard() {
    object().setActive(false);
    gameConfigs::ismoreGamesShowing = false;
}

}  // namespace tarnwick
