/*
 * Runs the friends and the requests popup: slides them in and out, switches their tabs and drags
 * the open tab's rows. Scroll hears the events for its own kind of popup while it is enabled.
 * Opening a popup or pressing a tab gives it an area and a y range, and each step then moves that
 * area with the pointer inside the range. The open tab's number lives in FBMainMenu, where the tab
 * buttons and the send or accept button read it.
 */
#include "shell/social/list_popup.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "shell/page_requests.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

constexpr float slideTime = 0.5f;

// How many rows a list shows at once, and how much further it scrolls for each one more.
struct ListReach {
    float rowsInView;
    float perRow;

    // With friendsReach, 15 rows give (15 - 12) * 0.5 = 1.5, so y runs from 0 to 1.5. With 12 rows
    // or fewer the upper end is 0 and nothing scrolls; it never drops below the lower end, which
    // the clamp in onUpdate relies on.
    Vec2 of(const Object& area) const {
        return {0, std::max(0.f, (static_cast<float>(area.ownedChildren().size()) - rowsInView) * perRow)};
    }
};

constexpr ListReach friendsReach{12, 0.5f};
constexpr ListReach requestsReach{5, requestRowPitch};
constexpr ListReach requestsReachAfterTabChange{5, 1.5f};

}  // namespace

void Scroll::onEnable() {
    TabSelector::SetBoundsEvent.subscribe(*this, &Scroll::SetBoundsEventHandler);
    if (IsRequestPopup) {
        FBMainMenu::RequestPopupEvent.subscribe(*this, &Scroll::RequestPopupEventHandler);
        FBMainMenu::CloseRequestPopupEvent.subscribe(*this, &Scroll::CloseRequestPopupHandler);
    } else {
        FBMainMenu::PopupEvent.subscribe(*this, &Scroll::PopupEventHandler);
        FBMainMenu::ClosePopupEvent.subscribe(*this, &Scroll::ClosePopupEventHandler);
    }
}

void Scroll::onDisable() {
    TabSelector::SetBoundsEvent.unsubscribe(*this);
    // Leaves all four events whichever pair was joined, so a change of IsRequestPopup in between
    // leaves no subscription behind.
    for (Event<>* event : {&FBMainMenu::PopupEvent, &FBMainMenu::RequestPopupEvent, &FBMainMenu::ClosePopupEvent,
                           &FBMainMenu::CloseRequestPopupEvent})
        event->unsubscribe(*this);
}

void Scroll::SetBoundsEventHandler(int current, Vec2 BoundsY) {
    ScrollArea = ScrollAreas[current];
    BoundsInY = BoundsY;
}

void Scroll::PopupEventHandler() {
    FBMainMenu::ActiveFriendsList = 0;
    // Only rows that are shown hear that they are to be ticked.
    for (const Ref<Object>& area : ScrollAreas) area->setActive(true);
    // Must come before open, which hides the second tab's area again.
    FBMainMenu::MakeListSelected();
    open(friendsReach.of(*ScrollAreas[0]));
}

void Scroll::RequestPopupEventHandler() {
    FBMainMenu::ActiveRequestsList = 0;
    open(requestsReach.of(*ScrollAreas[0]));
}

// A popup opens at the top of its first tab.
void Scroll::open(Vec2 bounds) {
    // Set before the slide starts, because OnScrollCamera checks it when the slide ends.
    FBMainMenu::IsFBPopupOpened = true;
    modal_.open();
    for (const Ref<Object>& area : ScrollAreas) area->localPosition.y = 0;
    ScrollAreas[0]->setActive(true);
    ScrollAreas[1]->setActive(false);
    SetBoundsEventHandler(0, bounds);
    tween::moveTo(object(), {0, 0, 0}, slideTime).then(*this, &Scroll::OnScrollCamera);
}

void Scroll::OnScrollCamera() {
    // A popup closed during its half-second slide must not have its rows' camera switched on
    // afterwards.
    if (FBMainMenu::IsFBPopupOpened) ScrollCamera->object().setActive(true);
}

void Scroll::CloseRequestPopupHandler() {
    FBMainMenu::IsFBPopupOpened = false;
    modal_.close();
    setEnabled(false);
}

void Scroll::ClosePopupEventHandler() {
    FBMainMenu::IsFBPopupOpened = false;
    modal_.close();
    log::debug("---- ClosePopupEventHandler--");
    ScrollCamera->object().setActive(false);
    tween::moveTo(object(), {.y = parkedY}, slideTime);
}

void Scroll::onUpdate() {
    if (!ScrollArea) return;
    const Pointer& pointer = input::pointer();
    if (!pointer.held || !ScrollCamera->isLive()) {
        // Letting go ends the drag, so the next one needs a fresh press on a "Scroll" object.
        isDownInTouchArea = false;
        return;
    }
    const float y = ScrollCamera->screenToWorld(pointer.position).y;
    if (pointer.pressed) {
        const Object* touched = ScrollCamera->pick(pointer.position);
        isDownInTouchArea = touched && touched->tag == "Scroll";
        // Starting from the pressed point makes the first difference 0, so the rows do not jump to
        // the finger.
        tempY = y;
    }
    if (!isDownInTouchArea) return;
    float& areaY = ScrollArea->localPosition.y;
    // With a factor of 2, a pointer move of 0.3 asks for 0.6, and the halving below turns that
    // into 0.3, so the rows keep pace with the finger. Near an end they slow down: at 1.4 with a
    // limit of 1.5, the same move reaches 1.45.
    const float diffY = (y - tempY) * ScrollSmoothFactor;
    const float target = std::clamp(areaY + diffY, BoundsInY.x, BoundsInY.y);
    areaY = (areaY + target) / 2;
    tempY = y;
}

// Returns a reference, so that onPointerDown can store the new tab through it.
int& TabSelector::openTab() const {
    return IsRequestsPopup ? FBMainMenu::ActiveRequestsList : FBMainMenu::ActiveFriendsList;
}

void TabSelector::onPointerDown() {
    // Pressing the tab that is already open keeps its scroll position.
    if (openTab() == CurrentArea) return;
    for (const Ref<Object>& area : ScrollAreas) {
        area->setActive(false);
        area->localPosition = Vec3{0};
    }
    RPlayer::playButtonClick();
    // Scales from the size stored at the start, so quick repeated presses do not shrink the button
    // further.
    object().localScale = localScale * 0.9f;
    after(0.25f, [this] { object().localScale = localScale; });

    // Must be stored before SetTexture, which picks the button's look from it.
    openTab() = CurrentArea;
    if (IsRequestsPopup) LivesHandler::SetTexture();
    Object& area = *ScrollAreas[CurrentArea];
    area.setActive(true);
    SetBoundsEvent.raise(CurrentArea, (IsRequestsPopup ? requestsReachAfterTabChange : friendsReach).of(area));
}

void ClosePopup::onPointerDown() {
    RPlayer::playButtonClick();
    HidePopup();
}

void ClosePopup::HidePopup() {
    ask(pageRequests.hideInviteOnly);
    FBMainMenu::IsFBPopupOpened = false;
    // The modal is closed here through Scroll, before the popup may be destroyed below.
    if (Scroll* scroll = Popup ? Popup->get<Scroll>() : nullptr) scroll->closed();
    ScrollCamera->setActive(false);
    if (IsRequestPopup)
        DestroyThis();
    else
        tween::moveTo(*Popup, {.y = Scroll::parkedY}, slideTime);
}

void ClosePopup::DestroyThis() {
    if (IsRequestPopup) Popup->destroy();
}

void LivesHandler::onStart() {
    CurrentObj = this;
    // Index 0 keeps the sprite the button was set up with, for sending, and index 1 is for
    // accepting. SetTexture reads this array, so it is filled first.
    SendAcceptTexture = {object().get<SpriteRenderer>()->sprite, AcceptTexture};
    SetTexture();
}

void LivesHandler::onPointerTap() {
    RPlayer::playButtonClick();
    FBMainMenu::Instance().SendOrAcceptLives();
}

void LivesHandler::SetTexture() {
    // A tab can be pressed when no such button has started yet.
    if (!CurrentObj) return;
    const int tab = FBMainMenu::ActiveRequestsList;
    CurrentObj->object().get<SpriteRenderer>()->sprite = CurrentObj->SendAcceptTexture[tab];
    if (CurrentObj->BtnTex) CurrentObj->BtnTex->text = tab == 0 ? "Send" : "Accept";
}

}  // namespace tarnwick
