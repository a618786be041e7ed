/*
 * Runs the message button and the login button. Both answer a press with a punch of their scale
 * and act after a short delay, when they check whether a popup is already open.
 */
#include "services/social/social_buttons.h"

#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "services/social/social_hub.h"

namespace tarnwick {

void FBMessageButton::onStart() {
    // Shows the count known so far, then asks for a fresh one.
    GotMessages();
    FBMainMenu::Instance().RefreshRequests();
}

void FBMessageButton::GotMessages() {
    if (CounterTxt) CounterTxt->text = std::to_string(FBMainMenu::Instance().NoOfRequests());
}

void FBMessageButton::onPointerDown() {
    RPlayer::playButtonClick();
    tween::punchScale(object(), Vec2{0.5f}, 0.5f);
    after(0.3f, &FBMessageButton::AfterClick);
}

void FBMessageButton::AfterClick() {
    if (!FBMainMenu::IsFBPopupOpened) FBMainMenu::Instance().ShowRequests();
}

void FBLoginButton::onEnable() {
    // Paired with onDisable, so the button hears of logins only while it is enabled.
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

void FBLoginButton::LoggedInEventHandler(bool isLoggedIn) {
    if (!LoginText) return;
    // Asking for lives outranks the login state. A share button keeps its text while logged out,
    // and reads "Share It" once logged in.
    if (IsAskForLives)
        LoginText->text = "Get Lives";
    else if (isLoggedIn)
        LoginText->text = IsShare ? "Share It" : "Disconnect";
    else if (!IsShare)
        LoginText->text = "Connect";
    if (isLoggedIn && !ShouldBeActive) object().setActive(false);
}

}  // namespace tarnwick
