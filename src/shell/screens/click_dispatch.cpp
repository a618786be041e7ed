/*
 * Turns a press on a named object into its action. A press gives its feedback at once and
 * schedules a task; after the delay the task checks that the button still counts, and AfterClick
 * searches the tables by name. The exit rows come first, then the checks for an open board or
 * popup, then the remaining tables, and the first match ends the search. Reward comes separately,
 * from the advert's callback.
 */
#include "shell/screens/click_dispatch.h"

#include <algorithm>
#include <array>

#include "online/adverts/advert_facade.h"
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/collider.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "presentation/modal_stack.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "shell/pending_press.h"
#include "shell/scene_change.h"
#include "shell/social/score_strip.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

// Longer than actionDelay: the action runs at 0.3 seconds, with 0.2 seconds of the punch still to
// play.
constexpr float punchTime = 0.5f;
constexpr float rewardLockTime = 20;
constexpr float lockedOpacity = 0.4f;

// The largest buttons take a gentler punch.
float punchOf(std::string_view name) {
    constexpr std::array<std::string_view, 5> gentle{"TR_Play", "Menu_Play", "ACH BT", "Leader Button", "G_signin"};
    return std::ranges::find(gentle, name) != gentle.end() ? 0.1f : 0.5f;
}

// True means that the name was found, even if the action's target was absent, so the caller stops
// searching.
bool runRow(std::span<const click::Row> rows, onMouseDownFun& button) {
    const auto row = std::ranges::find(rows, button.object().name, &click::Row::name);
    if (row == rows.end()) return false;
    try {
        row->action(button);
    } catch (const click::TargetAbsent&) {
        log::debug("\"{}\" has nothing to act on in this scene", row->name);
    }
    return true;
}

void setTouchable(Object& button, bool touchable) {
    if (auto* collider = button.get<Collider>()) collider->setEnabled(touchable);
    tween::fadeTo(button, touchable ? 1 : lockedOpacity);
}

}  // namespace

// A button that is first shown on the way out of a scene must not lift the fade.
void onMouseDownFun::onCreate() {
    if (!sceneChangeUnderWay()) setFade(false);
}

void onMouseDownFun::onPointerDown() {
    // A second tap within the delay is dropped, so a double tap runs the action once.
    if (pendingAction_.pending()) return;
    RPlayer::playButtonClick();
    if (!EnablePress) {
        if (!sceneChangeUnderWay()) AfterClick();
        return;
    }
    tween::punchScale(object(), Vec2{punchOf(object().name)}, punchTime);
    // The back key may press a close button on a page that is still on its way in.
    pendingAction_ = after(actionDelay, [this, byTheKey = pressedByTheKey(), pressedAt = input::pointer().position] {
        // The kind of press and its position were captured when it happened, since the pointer may
        // have moved by now.
        if (byTheKey ? keyPressStillCounts(object()) : pressStillCounts(object(), pressedAt)) AfterClick();
    });
}

void onMouseDownFun::AfterClick() {
    // The quit board raises ismoreGamesShowing, so while it is up a button without an exit row
    // does nothing.
    if (runRow(click::exitRows(), *this) || gameConfigs::ismoreGamesShowing) return;
    if (object().name == "DownlaodFreeGame") {
        app::openUrl(GameConfigs2015::DownLoadFreegameData);
        return;
    }
    // Tested after the free game's button, which therefore still works while a social popup is
    // open.
    if (FBMainMenu::IsFBPopupOpened) return;
    for (const auto rows : {click::titleRows(), click::mapRows(), click::levelRows(), click::resultRows()})
        if (runRow(rows, *this)) return;
}

void onMouseDownFun::Reward() {
    CountTimer::Instance().AddLives(1);
    gameConfigs::jarToast("Successfully you got one life");
    // Locked before the timer starts; enabledVideobtn undoes both the collider and the fade after
    // 20 seconds.
    setTouchable(object(), false);
    after(rewardLockTime, &onMouseDownFun::enabledVideobtn);
}

void onMouseDownFun::enabledVideobtn() {
    setTouchable(object(), true);
}

namespace click {

void hideFriendsStrip() {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->HideMe();
}

void showInterstitial() {
    if (AD_Wrapper::instance) AD_Wrapper::instance->ShowInterstitial();
}

void wakeSocialHub(onMouseDownFun& /*button*/) {
    FBMainMenu::Instance();
}

}  // namespace click
}  // namespace tarnwick
