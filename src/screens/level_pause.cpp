/*
 * Decides whether the level stays paused by asking each page that can cover it, not by counting
 * openings and closings. Closing one page therefore cannot resume the game under another. The flag
 * is written both ways, so call this after a page has changed its state.
 */
#include "screens/level_pause.h"

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "pieces/booster_strip.h"
#include "platform/input/collider.h"
#include "screens/pop_up_navigator.h"
#include "services/game_configs.h"
#include "tutorial/help_manager.h"

namespace tarnwick {
namespace {

bool menuOrPageIsUp() {
    const PopUpNavigator* popups = PopUpNavigator::obj.get();
    // The quit board raises this flag too, so it also holds the pause.
    return gameConfigs::ismoreGamesShowing ||
           (popups && (popups->OnExit || popups->storePage->isShown() || popups->levelFailPage->isShown()));
}

bool powerPopupIsUp() {
    // Either object may be absent, which counts as not being up.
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
    GameManager::gamePaused = menuOrPageIsUp() || powerPopupIsUp() || targetPopupIsUp() || helpPageIsUp();
}

}  // namespace tarnwick
