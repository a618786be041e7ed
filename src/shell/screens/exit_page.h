#pragma once

#include "platform/scene/component.h"
#include "presentation/modal_stack.h"

// The question whether to leave, which the back key asks: in a running level whether to give the level up, and anywhere
// else whether to leave the game.
namespace tarnwick {

// The board that asks whether to give up the level. While it is up, only its own buttons answer.
class QuitBoard : public Component {
public:
    static inline Ref<QuitBoard> obj;

    void ShowQuitBoard();
    void HideQuitBoard();
    // Its overlay's: it lies over the level's pages, whenever they opened.
    void lieAtDepth(int depth) { modal_.lieAtDepth(depth); }

private:
    void onStart() override;

    // The key that asked the question withdraws it.
    Modal modal_{"quit board", {.pausesPlay = true}, [] { return withdrawTheQuestion(); }};
    static bool withdrawTheQuestion();
};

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

    // Its overlay's: the question lies over every page.
    void lieAtDepth(int depth) { question_.lieAtDepth(depth); }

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

    // The question whether to leave the game, which holds the map still. The key that asked it withdraws it.
    Modal question_{"leave question", {.holdsMap = true}, [this] {
                        withdraw();
                        return true;
                    }};
};

}  // namespace tarnwick
