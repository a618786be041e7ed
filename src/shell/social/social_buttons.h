#pragma once

#include "platform/render/label.h"
#include "platform/scene/event.h"

namespace tarnwick {

// Shows how many requests wait, and opens the requests popup.
class FBMessageButton : public Component {
public:
    Ref<Label> CounterTxt;

    void GotMessages();
    static void updateRequests();

private:
    void onStart() override;
    void onPointerDown() override;
};

// Opens the friends popup.
class FriendsButton : public Component {
private:
    void onPointerDown() override;
};

// A connect, share or get-lives button. Without a social network it only answers with a punch and a click.
class FBLoginButton : public Component {
public:
    static inline Ref<FBLoginButton> Obj;  // The last one created.

    Ref<Label> LoginText;
    bool IsAskForLives = false;
    bool IsShare = false;
    bool ShouldBeActive = false;  // It stays once the player has signed in.
    bool InviteFbShare = false;

    void LoggedInEventHandler(bool isLoggedIn);

private:
    void onCreate() override { Obj = this; }
    void onEnable() override;
    void onDisable() override;
    void onPointerDown() override;
    void AfterClick();
};

// The friends popup's button that asks the ticked friends for lives.
class AskLives : public Component {
public:
    static inline Event<> AskLifeEvent;

private:
    void onPointerTap() override { AskLifeEvent.raise(); }
};

}  // namespace tarnwick
