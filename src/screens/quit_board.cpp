/*
 * Shows and hides the quit board, and moves the shared flag that holds the level's pause along
 * with it.
 */
#include "screens/quit_board.h"

#include "services/game_configs.h"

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
