#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Answers the back key for the whole run: with the quit board in a running level, and anywhere else with the page
// that asks whether to leave the game. The social layer borrows it as the host of its friend selector.
class ExitPage : public Component {
public:
    static inline Ref<ExitPage> Obj;

    Ref<Object> newExitBG;  // The page,
    Ref<Object> Exitcam;    // the camera that shows it,
    Ref<Object> ExitImg;    // and its picture.

    // The social popups. Any of these may be absent.
    Ref<Object> ScrollCamera, PopupCamera, FriendListPopup;
    Ref<Object> Close, BG, AllFriends, AppFriends, Send, SelectAll, Tint;

    void showNewExit();
    void hideNewExit();
    // The back key's answer to the question that it asked: hideNewExit, as either of the ways to stay does it.
    void withdraw();
    void hideAllChildrens();

    void ShowInviteOnly() { hideAllChildrens(); }
    void HideInviteOnly();
    void ShowBGAskLives();

private:
    void onCreate() override;
    void onUpdate() override;
    void closeSocialPopups();
};

}  // namespace tarnwick
