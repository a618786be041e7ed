/*
 * Asks whether to leave, with the exit panel or, in a running level, with the quit board. The back
 * key first withdraws an open panel, then offers itself to the modal stack, and reaches
 * showNewExit only if neither used it; the host can call that directly. ExitPage is kept across
 * scenes, while QuitBoard registers itself when it starts. Both clear ismoreGamesShowing on
 * hiding, which lets the ordinary buttons work again.
 */
#include "shell/screens/exit_page.h"

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "presentation/modal_stack.h"
#include "presentation/sound_player.h"
#include "rules/goals/winning_conditions.h"
#include "shell/scene_change.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/list_popup.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

// A level that is over, or whose fail or complete page is up, no longer counts as running, so the
// exit panel is shown there instead of the quit board.
bool levelIsRunning() {
    return loadedSceneName() == sceneName::level && QuitBoard::obj && !sceneChangeUnderWay() &&
           !findObject("LevelFailNew") && !findObject("LevelCom") && !WinningConditions::obj->isGameOver;
}

}  // namespace

void ExitPage::onCreate() {
    Obj = this;
    object().keepAcrossScenes();
    hideAllChildrens();
    // The host's string argument is ignored.
    app::hostCall("showNewExit").subscribe(*this, [this](const std::string&) { showNewExit(); });
}

// The key that asked whether to leave the game also withdraws the question. Otherwise it does what the page on top
// of the stack has for it (the quit board withdraws its own question), and asks only where that is nothing.
void ExitPage::onUpdate() {
    if (!input::keyPressed(Key::Back)) return;
    if (newExitBG->activeSelf())
        withdraw();
    else if (!ModalStack::back())
        showNewExit();
}

void ExitPage::withdraw() {
    RPlayer::playButtonClick();
    hideNewExit();
}

void ExitPage::showNewExit() {
    log::debug("---- showNewExit-----");
    // Done before either question is shown, so that no social popup is left open with it.
    closeSocialPopups();
    if (!levelIsRunning()) {
        Exitcam->setActive(true);
        newExitBG->setActive(true);
        question_.open();
        return;
    }
    RPlayer::playButtonClick();
    if (PopUpNavigator::obj) PopUpNavigator::obj->closeMenus();
    QuitBoard::obj->ShowQuitBoard();
}

void ExitPage::closeSocialPopups() {
    if (Object* requests = findObject("RequestsListPopup")) requests->destroy();
    if (ScrollCamera) {
        HideInviteOnly();
        ScrollCamera->setActive(false);
    }
    if (PopupCamera && FriendListPopup) {
        // The friend list is slid back to its parked height and stays active, and its Scroll is
        // told that it has closed.
        tween::moveTo(*FriendListPopup, {.y = Scroll::parkedY}, 0.5f);
        if (Scroll* list = FriendListPopup->get<Scroll>()) list->closed();
    }
    // While this flag is up, the title, map, level and result buttons ignore presses.
    if (ScrollCamera || PopupCamera) FBMainMenu::IsFBPopupOpened = false;
}

void ExitPage::hideNewExit() {
    log::debug("---- hideNewExit-----");
    hideAllChildrens();
    // Cleared here as well, because outside a level the function returns before HideQuitBoard
    // could do it.
    gameConfigs::ismoreGamesShowing = false;
    if (loadedSceneName() != sceneName::level) return;
    if (QuitBoard::obj) QuitBoard::obj->HideQuitBoard();
}

void ExitPage::hideAllChildrens() {
    newExitBG->setActive(false);
    Exitcam->setActive(false);
    question_.close();
}

void ExitPage::HideInviteOnly() {
    hideAllChildrens();
    if (ExitImg) ExitImg->setActive(true);
}

void ExitPage::ShowBGAskLives() {
    log::debug("ExitPage SHowGAskLives");
    // Parts that are not set are skipped.
    for (const Ref<Object>& part : {Close, BG, AllFriends, Send, SelectAll, Tint, AppFriends})
        if (part) part->setActive(true);
}

void QuitBoard::onStart() {
    obj = this;
    // Hiding also clears the shared flag and the modal entry, so the board starts with no question
    // open.
    HideQuitBoard();
}

void QuitBoard::ShowQuitBoard() {
    object().setActive(true);
    gameConfigs::ismoreGamesShowing = true;
    modal_.open();
}

void QuitBoard::HideQuitBoard() {
    object().setActive(false);
    gameConfigs::ismoreGamesShowing = false;
    modal_.close();
}

// In a level, withdraw plays the click and comes back to HideQuitBoard through hideNewExit. False
// tells the caller that there was no ExitPage to do so.
bool QuitBoard::withdrawTheQuestion() {
    if (!ExitPage::Obj) return false;
    ExitPage::Obj->withdraw();
    return true;
}

}  // namespace tarnwick
