/*
 * Copies the score, the moves and the target into their labels, in a loop that starts with the
 * component and ends with the game.
 */
#include "rules/engine/display/visual_manager.h"

#include "platform/render/label.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {

void VisualManager::onStart() {
    SyncReferences();
    start(GUIUpdate());
}

void VisualManager::SyncReferences() {
    if (comboTxtObject) BoardUtils::gm->comboScript = comboTxtObject->get<ComboPopUp>();
}

Routine VisualManager::GUIUpdate() {
    // The state is tested before each refresh, so after the game is over the labels keep the text
    // of the last pass.
    while (BoardUtils::gm->gameState != GameState::GameOver) {
        txtUpdate();
        co_await seconds(BoardUtils::gm->gameUpdateSpeed);
    }
}

void VisualManager::txtUpdate() {
    if (scoreTxtObject) scoreTxtObject->text = std::to_string(BoardUtils::gm->score);
    if (movesTxtObject) movesTxtObject->text = std::to_string(BoardUtils::gm->moves);
    // Without level goals the target counts as 0, which hides its board. A missing target label
    // hides it too, and nothing here shows it again.
    const int target = BoardUtils::wc ? BoardUtils::wc->scoreToReach : 0;
    if (TargetTxtObject && target > 0)
        TargetTxtObject->text = std::to_string(target);
    else if (TargetBoard)
        TargetBoard->setActive(false);
}

}  // namespace tarnwick
