/*
 * Handles presses on the social buttons and keeps their labels current. The messages and friends
 * buttons share one helper that gives feedback at once and opens a popup after a short delay. The
 * login button changes with the sign-in event, which it hears only while enabled.
 */
#include "shell/social/social_hub.h"

#include "platform/tween/tween.h"
#include "presentation/sound_player.h"

namespace tarnwick {
namespace {

// The popups outlive the scene, so none is opened on the way out of one.
void pressToOpen(Component& button, void (FBMainMenu::*open)()) {
    RPlayer::playButtonClick();
    tween::punchScale(button.object(), Vec2{0.5f}, 0.5f);
    button.after(0.3f, [open] {
        // Checked when the delay ends, not at the press, since another popup may have opened or a
        // scene change begun in those 0.3 seconds.
        if (!FBMainMenu::IsFBPopupOpened && !sceneChangeUnderWay()) (FBMainMenu::Instance().*open)();
    });
}

}  // namespace

void FBMessageButton::onStart() {
    GotMessages();
    updateRequests();
}

void FBMessageButton::updateRequests() {
    FBMainMenu::Instance().RefreshRequests();
}

void FBMessageButton::GotMessages() {
    if (CounterTxt) CounterTxt->text = std::to_string(FBMainMenu::Instance().NoOfRequests());
}

void FBMessageButton::onPointerDown() {
    pressToOpen(*this, &FBMainMenu::ShowRequests);
}

void FriendsButton::onPointerDown() {
    pressToOpen(*this, &FBMainMenu::showFriends);
}

void FBLoginButton::onEnable() {
    FBMainMenu::LoggedInEvent.subscribe(*this, &FBLoginButton::LoggedInEventHandler);
}

void FBLoginButton::onDisable() {
    FBMainMenu::LoggedInEvent.unsubscribe(*this);
}

void FBLoginButton::onPointerDown() {
    tween::punchScale(object(), Vec2{0.2f}, 0.5f);
    after(0.5f, &FBLoginButton::AfterClick);
}

void FBLoginButton::AfterClick() {
    if (!FBMainMenu::IsFBPopupOpened) RPlayer::playButtonClick();
}

// The get-lives text wins over the rest, and a share button keeps its text while the player is
// signed out. A button without a label is left as it is, visibility included.
void FBLoginButton::LoggedInEventHandler(bool isLoggedIn) {
    if (!LoginText) return;
    if (IsAskForLives)
        LoginText->text = "Get Lives";
    else if (isLoggedIn)
        LoginText->text = IsShare ? "Share It" : "Disconnect";
    else if (!IsShare)
        LoginText->text = "Connect";
    if (isLoggedIn && !ShouldBeActive) object().setActive(false);
}

}  // namespace tarnwick
