/*
 * Carries out the buttons pressed inside a level: the offers to continue or skip, the coin store,
 * the pause menu and the confirmation of a power. The table ties object names to functions, which
 * fetch their targets through need and so end early when one is absent. The continue offers and
 * the store are linked by isContinuedGame: keepPlaying raises it, and closing the store reads it
 * to decide whether the offer returns, then clears it.
 */
#include "presentation/sound_player.h"
#include "progress/store_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/target_board.h"
#include "shell/screens/click_dispatch.h"
#include "shell/screens/exit_page.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace click {
namespace {

// What a skipped level has left over for its bonus.
constexpr int skipMoves = 10;
constexpr int skipSeconds = 50;

PopUpNavigator& popups() {
    return need(PopUpNavigator::obj);
}

void giveUp(onMouseDownFun&) {
    // EndCLick is another name for WinningConditions::levelForfeited, so the level is already
    // marked as given up when OkClicked runs.
    onMouseDownFun::EndCLick = true;
    popups().OkClicked(0);
}

template <void (PopUpNavigator::*payAndResume)()>
void keepPlaying(onMouseDownFun&) {
    // Raised before paying, because PUR_FUN_CLOSE takes it as the sign that the store was reached
    // from an offer.
    PopUpNavigator::isContinuedGame = true;
    (popups().*payAndResume)();
}

template <void (PopUpNavigator::*hideOffer)()>
void askToSkip(onMouseDownFun&) {
    (popups().*hideOffer)();
    popups().ShowSkipLevelBoard();
}

void refuseSkip(onMouseDownFun& button) {
    popups().HideSkipLevelBoard();
    giveUp(button);
}

void buySkip(onMouseDownFun&) {
    // Looked up first, so that nothing is paid for a level that is not there.
    PopUpNavigator& navigator = popups();
    const bool timed = need(WinningConditions::obj).isTimerGame;
    if (!StoreManager::GETSKIPLEVEL()) {
        navigator.ShowPurchasePage();
        return;
    }
    navigator.HideSkipLevelBoard();
    // A timed level passes 50 and one without a timer passes 10, where giveUp passes 0.
    navigator.OkClicked(timed ? skipSeconds : skipMoves);
}

bool mayPause() {
    return !TargetBoard::IsHelpShowing && !need(WinningConditions::obj).isGameOver;
}

void togglePauseMenu(Object& pauseButton) {
    PopUpNavigator& navigator = popups();
    navigator.ShowExitButtons();
    // OnExit is turned over after ShowExitButtons, which therefore runs with the old state, while
    // the button's depth below follows the new one.
    navigator.OnExit = !navigator.OnExit;
    pauseButton.setZ(navigator.OnExit ? PopUpNavigator::pauseMenuZ : PopUpNavigator::pauseButtonRestingZ);
}

void pause(onMouseDownFun& button) {
    if (!mayPause()) return;
    togglePauseMenu(button.object());
}

void askToQuit(onMouseDownFun&) {
    if (!mayPause()) return;
    need(QuitBoard::obj).ShowQuitBoard();
    // Toggled only when the menu is open; on a closed menu the same call would open it behind the
    // quit board.
    if (Object* pauseButton = findObject("Ingame_Exit"); pauseButton && popups().OnExit) togglePauseMenu(*pauseButton);
}

void refusePower(onMouseDownFun&) {
    Extrapack_btns::ClearPurchases();
    need(BoosterStrip::obj).HidePurchaseConform();
}

constexpr Row levelTable[]{
    {"endgame", giveUp},
    {"keepmoving", keepPlaying<&PopUpNavigator::KeepPlayingClicked>},
    {"Time_keepmoving", keepPlaying<&PopUpNavigator::TimekeepPlayin>},
    {"SkipMoveLevel", askToSkip<&PopUpNavigator::hideNoMovesPop>},
    {"SkipTimeLevel", askToSkip<&PopUpNavigator::hideNoTimePop>},
    {"Skip_Level_No", refuseSkip},
    {"Skip_Level_Yes", buySkip},
    {"PUR_Close", [](onMouseDownFun&) { onMouseDownFun::PUR_FUN_CLOSE(); }},

    {"Ingame_Exit", pause},
    {"Exit", askToQuit},
    {"iSound_On", call<PopUpNavigator::obj, &PopUpNavigator::SoundOff>},
    {"iSound_Off", call<PopUpNavigator::obj, &PopUpNavigator::SoundOn>},
    {"iMusic_On", call<PopUpNavigator::obj, &PopUpNavigator::MusicOff>},
    {"iMusic_Off", call<PopUpNavigator::obj, &PopUpNavigator::MusicOn>},

    {"Boo_Conf_Yes", [](onMouseDownFun&) { Extrapack_btns::ConformPurchasesBooster(); }},
    {"Boo_Conf_No", refusePower},
};

}  // namespace

std::span<const Row> levelRows() {
    return levelTable;
}

}  // namespace click

void onMouseDownFun::PUR_FUN_CLOSE() {
    // Read first, because PUR_CLOSE_FUN clears the flag.
    const bool cameFromOffer = PopUpNavigator::isContinuedGame;
    PUR_CLOSE_FUN();
    if (cameFromOffer && PopUpNavigator::obj) PopUpNavigator::obj->ShowPrevPopup();
}

void onMouseDownFun::PUR_CLOSE_FUN() {
    RPlayer::playButtonClick();
    if (PopUpNavigator::obj) PopUpNavigator::obj->HidePurchases();
    PopUpNavigator::isContinuedGame = false;
}

}  // namespace tarnwick
