#include "rules/engine/display/visual_manager.h"

#include "platform/render/label.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {

void VisualManager::onStart() {
    SyncReferences();
    start(GUIUpdate());
}

void VisualManager::SyncReferences() {
    if (comboTxtObject) GameManager::mee->comboScript = comboTxtObject->get<ComboPopUp>();
}

Routine VisualManager::GUIUpdate() {
    while (GameManager::mee->gameState != GameState::GameOver) {
        txtUpdate();
        co_await seconds(GameManager::mee->gameUpdateSpeed);
    }
}

void VisualManager::txtUpdate() {
    if (scoreTxtObject) scoreTxtObject->text = std::to_string(GameManager::mee->score);
    if (movesTxtObject) movesTxtObject->text = std::to_string(GameManager::mee->moves);
    const int target = BoardUtils::wc ? BoardUtils::wc->scoreToReach : 0;
    if (TargetTxtObject && target > 0)
        TargetTxtObject->text = std::to_string(target);
    else if (TargetBoard)
        TargetBoard->setActive(false);
}

}  // namespace tarnwick
