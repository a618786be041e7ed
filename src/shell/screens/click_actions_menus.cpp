/*
 * Carries out the buttons of the exit question, the quit board and the title screen. The exit rows
 * are searched ahead of the other tables and before the checks that block those, so a button that
 * must work over the quit board or a social popup belongs in that table. Quitting a level leads to
 * its fail page, while going home concedes it and loads the title scene.
 */
#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"
#include "shell/screens/click_dispatch.h"
#include "shell/screens/exit_page.h"
#include "shell/screens/menu.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick::click {
namespace {

void quitGame(onMouseDownFun&) {
    app::quit();
    log::debug("Exitpage QuitYes..");
}

void stayInGame(onMouseDownFun&) {
    log::debug("Exitpage QuiNo..");
    need(ExitPage::Obj).hideNewExit();
}

void resumeLevel(onMouseDownFun&) {
    need(QuitBoard::obj).HideQuitBoard();
}

void quitLevel(onMouseDownFun&) {
    // Both targets are fetched before the fade goes up; if one were missing after that, the action
    // would end with the screen still faded.
    QuitBoard& board = need(QuitBoard::obj);
    PopUpNavigator& popups = need(PopUpNavigator::obj);
    setFade(true);
    board.HideQuitBoard();
    showInterstitial();
    popups.ShowLevelFail();
}

// Leaving a level that is under way costs the life that giving it up costs.
void goHome(onMouseDownFun&) {
    need(QuitBoard::obj).HideQuitBoard();
    // A life is taken only when concede returns true, and none when there are no
    // WinningConditions.
    if (WinningConditions::obj && WinningConditions::obj->concede()) CountTimer::Instance().DecreaseLive();
    changeScene(sceneName::title);
}

void play(onMouseDownFun&) {
    RPlayer::PlayClip(0);
    need(Menu::obj).CloudAnim();
}

// The service call is a template argument, which gives each view its own plain function for the
// table.
template <void (*show)()>
void showServiceView(onMouseDownFun&) {
    RPlayer::PlayClip(0);
    show();
}

constexpr Row exitTable[]{
    {"ExtiYes", quitGame},
    {"ExitNo", stayInGame},
    {"Exit_Invite", wakeSocialHub},
    {"FBpopClose", call<TargetBoard::obj, &TargetBoard::HideFbPopup>},
    {"InviteClose", call<ExitPage::Obj, &ExitPage::HideInviteOnly>},
    {"Quit_No", resumeLevel},
    {"Quit_Yes", quitLevel},
    {"HomeBT", goHome},
};

constexpr Row titleTable[]{
    {"Menu_Play", play},
    {"ACH BT", showServiceView<GSConfig::ShowAchievements>},
    {"Leader Button", showServiceView<GSConfig::ShowLeaderBoard>},
    {"G_signout", [](onMouseDownFun&) { GameConfigs2015::userSignedOutEvent(); }},
};

}  // namespace

std::span<const Row> exitRows() {
    return exitTable;
}

std::span<const Row> titleRows() {
    return titleTable;
}

}  // namespace tarnwick::click
