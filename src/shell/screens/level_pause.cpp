/*
 * Works out the pause state afresh from what is on the screen, instead of counting popups opened
 * and closed. The popup that is closing must therefore be hidden, or have its tint's collider
 * disabled, before resumeUnlessCovered is called; otherwise it still counts and the level stays
 * paused.
 */
#include "shell/screens/level_pause.h"

#include "level/tutorial/help_manager.h"
#include "online/game_configs.h"
#include "platform/input/collider.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

bool menuOrPageIsUp() {
    // A null navigator counts as no page up.
    const PopUpNavigator* popups = PopUpNavigator::obj.get();
    return gameConfigs::ismoreGamesShowing ||
           (popups && (popups->OnExit || popups->storePage->isShown() || popups->levelFailPage->isShown()));
}

bool powerPopupIsUp() {
    return (BoosterStrip::obj && BoosterStrip::obj->buyConformBox->isShown()) ||
           (BoosterLockPopup::Obj && BoosterLockPopup::Obj->object().isShown());
}

// Its tint stops taking touches as it begins to leave.
bool targetPopupIsUp() {
    const WinningConditions* referee = WinningConditions::obj.get();
    const Object* tint = referee ? referee->TargetTint.get() : nullptr;
    return tint && tint->isShown() && tint->get<Collider>()->enabled();
}

bool helpPageIsUp() {
    const HelpManager* help = HelpManager::Instance();
    return help && help->isOpen();
}

}  // namespace

void resumeUnlessCovered() {
    // Written in both directions: this also pauses a running level if one of these is showing.
    GameManager::gamePaused = menuOrPageIsUp() || powerPopupIsUp() || targetPopupIsUp() || helpPageIsUp();
}

}  // namespace tarnwick
