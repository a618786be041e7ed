/*
 * Carries out the map's buttons: starting a level, boosters, the spin wheel, settings, the store,
 * lives and adverts. Functions fetch their panels through need, and a missing panel ends the
 * action at that point with the earlier steps already done, so the order of lines inside a
 * function matters. The chosen booster is remembered in clickBtName, while ChallengeMode and
 * lcpause carry state for the map itself. The store can also be closed from here outside the map,
 * where the navigator owns it.
 */
#include "online/adverts/advert_facade.h"
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/booster_panel.h"
#include "shell/map/challenge_track.h"
#include "shell/map/level_map.h"
#include "shell/map/settings_panel.h"
#include "shell/map/spin_wheel.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"
#include "shell/screens/about_page.h"
#include "shell/screens/click_dispatch.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace click {
namespace {

constexpr int rewardClip = 8;

void startLevel(onMouseDownFun&) {
    need(LController::obj).ShowPieces();
    hideFriendsStrip();
    changeScene(sceneName::level);
}

void closeLevelStart(onMouseDownFun&) {
    hideFriendsStrip();
    need(LController::obj).ShowPieces();
    RPlayer::playButtonClick();
    need(TargetBoard::obj).HideTarget();
}

void chooseBooster(onMouseDownFun& button) {
    // The button's own name is the same for each booster, so the parent's name tells them apart.
    // An object named "Plus" must therefore have a parent. The name is kept for ShowBooster.
    onMouseDownFun::clickBtName = button.object().parent()->name;
    need(BoosterPanel::obj).DisplayBooster(onMouseDownFun::clickBtName);
}

void buyBooster(onMouseDownFun&) {
    log::debug("GOT IN BUY....");
    need(BoosterPanel::obj).PurchaseBooster();
}

void closeChallenges(onMouseDownFun&) {
    // Cleared before the lookup, so challenge mode ends even when the board is absent.
    LController::ChallengeMode = false;
    need(TargetBoard::obj).HideChallengeMode();
}

void openGoldBox(onMouseDownFun&) {
    need(GoldCoinBox::obj).ShowGoldBox();
    RPlayer::PlaySource5Clip(rewardClip);
}

void openWheel(onMouseDownFun&) {
    RPlayer::PlayClip(0);
    // Stays raised while the wheel is open; closeWheel lowers it again.
    LController::lcpause = true;
    need(SpinWheelAnim::obj).ShowSpinWheel();
}

void closeWheel(onMouseDownFun&) {
    // Lowered ahead of the lookups, so a missing panel cannot leave the map paused.
    LController::lcpause = false;
    need(SpinWheelAnim::obj).HideSpinWheel();
    need(LController::obj).ShowPieces();
    RPlayer::playButtonClick();
}

// A row holds a plain function pointer with no room for a step, so the step is a template
// argument: 1 for Spin_Plus and -1 for Spin_Minus.
template <int steps>
void changeBet(onMouseDownFun&) {
    Spinit::stepBet(steps);
}

// After a win the map walks on and opens the next level's popup, which nothing else may get in front of.
template <auto& instance, auto method>
void callUnlessWalking(onMouseDownFun& button) {
    // A refused press still counts as handled, since the row was found, and the dispatcher looks
    // no further.
    if (!WinningConditions::Maxlevelplayed) call<instance, method>(button);
}

void closeSettings(onMouseDownFun&) {
    need(LController::obj).ShowPieces();
    need(SettingPageAnim::obj).HideSettingPage();
}

void openAbout(onMouseDownFun&) {
    SettingPageAnim& panel = need(SettingPageAnim::obj);
    panel.HideSettingPage();
    panel.ShowAboutPage();
}

void watchAdvert(onMouseDownFun& button) {
    // The callback can outlive the button, so it holds a Ref and tests it; if the button is gone,
    // Reward is not called.
    const bool shown = need(AD_Wrapper::instance).ShowRewarded([pressed = Ref<onMouseDownFun>(button)] {
        if (pressed) pressed->Reward();
    });
    // The note appears when no advert could be shown, and a later press that does show one hides
    // it again.
    if (Object* note = button.object().find("NoAdvert")) note->setActive(!shown);
}

void installPromotedGame(onMouseDownFun&) {
    GameConfigs2015::downLoadNewGame();
    TargetBoard& overlay = need(TargetBoard::obj);
    // Both tweens wait two seconds and then run for the same 0.2 seconds, so the download button
    // shrinks to nothing while the claim button grows in its place.
    tween::scaleTo(need(overlay.FreeLiveDownLoad), {0, 0}, 0.2f).delay(2).linear();
    tween::scaleTo(need(overlay.FreeLiveClaim), {1, 1}, 0.2f).delay(2).linear();
}

void dismissUpdate(onMouseDownFun&) {
    // Searched for by name and simply passed over when absent, without ending the action through
    // TargetAbsent.
    if (Object* popup = findObject("UpdatePopup")) popup->setActive(false);
}

void openStorePage(onMouseDownFun&) {
    // On Android the market scheme opens the store app at the page of the given package.
    app::openUrl("market://details?id=" + std::string(app::packageId));
}

// Names are matched whole and by case, so spellings such as "GoldBoxCLose" must equal the names of
// the scene's objects. The call template passes no arguments; rows that need some, or that lead to
// a static or free function, use a lambda.
constexpr Row mapTable[]{
    {"TR_Play", startLevel},
    {"TR_Close", closeLevelStart},
    {"Plus", chooseBooster},
    {"BOOSTER_BUY", buyBooster},
    {"SPClose", call<BoosterPanel::obj, &BoosterPanel::HideSelectBooster>},
    {"BPClose", [](onMouseDownFun&) { need(BoosterPanel::obj).HidePanel(false, false); }},
    {"DiscriptPopupClose", call<BoosterLockPopup::Obj, &BoosterLockPopup::HideBoosterLockpopup>},

    {"ChallengeClose", closeChallenges},
    {"GoldBoxCLose", openGoldBox},
    {"SpinWheelBtn", openWheel},
    {"Spin_Close", closeWheel},
    {"Spin_Plus", changeBet<1>},
    {"Spin_Minus", changeBet<-1>},

    {"CoinsPlus", callUnlessWalking<TargetBoard::obj, &TargetBoard::ShowStorepage>},
    {"LS_PUR_Close", [](onMouseDownFun&) { onMouseDownFun::LS_PUR_CLOSE(); }},
    {"LifesPlus", call<TargetBoard::obj, &TargetBoard::ShowLifespage>},
    {"VideoBtn", watchAdvert},
    {"freeLivesDownload", installPromotedGame},
    {"FreeLivesClose", call<TargetBoard::obj, &TargetBoard::HideFreeLivesPage>},
    {"FreeDownloadClose", call<TargetBoard::obj, &TargetBoard::HideFreeDownloadGames>},

    {"Setting_Btn", callUnlessWalking<SettingPageAnim::obj, &SettingPageAnim::ShowSettingPage>},
    {"Setting_Close", closeSettings},
    {"Setting_HomeBT", [](onMouseDownFun&) { changeScene(sceneName::title); }},
    {"LS_Help", call<SettingPageAnim::obj, &SettingPageAnim::ShowHelp>},
    {"Moregames", call<SettingPageAnim::obj, &SettingPageAnim::ShowMgPage>},
    {"About_Btn", openAbout},
    {"About_Close", call<AboutPage::obj, &AboutPage::HideAboutPage>},

    // A switch is named after the state that it shows, so pressing it asks for the other.
    {"Sound_On", call<TargetBoard::obj, &TargetBoard::SoundOff>},
    {"Sound_Off", call<TargetBoard::obj, &TargetBoard::SoundOn>},
    {"Music_On", call<TargetBoard::obj, &TargetBoard::MusicOff>},
    {"Music_Off", call<TargetBoard::obj, &TargetBoard::MusicOn>},
    {"Notific_On", call<TargetBoard::obj, &TargetBoard::Notific_Off>},
    {"Notific_Off", call<TargetBoard::obj, &TargetBoard::Notific_On>},
    {"Hints_On", call<TargetBoard::obj, &TargetBoard::HintsOff>},
    {"Hints_Off", call<TargetBoard::obj, &TargetBoard::HintOn>},

    {"CancelBT", dismissUpdate},
    {"UpdateBT", openStorePage},
};

}  // namespace

std::span<const Row> mapRows() {
    return mapTable;
}

}  // namespace click

// The map's store page belongs to TargetBoard, and elsewhere the purchase page belongs to
// PopUpNavigator. Unlike PUR_CLOSE_FUN, this leaves isContinuedGame as it was.
void onMouseDownFun::LS_PUR_CLOSE() {
    if (loadedSceneName() == sceneName::map) {
        RPlayer::playButtonClick();
        if (TargetBoard::obj) TargetBoard::obj->HideStorepage();
    } else if (PopUpNavigator::obj) {
        PopUpNavigator::obj->HidePurchases();
    }
}

void onMouseDownFun::ShowBooster() {
    if (BoosterPanel::obj) BoosterPanel::obj->DisplayBooster(clickBtName);
    // The remembered choice is used up here, even when there is no panel to show it.
    clickBtName.clear();
}

}  // namespace tarnwick
