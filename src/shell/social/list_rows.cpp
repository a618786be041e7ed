/*
 * Fills the rows of the friends and requests popups and keeps the hub's lists of ticked ids in
 * step with their ticks. A tap, a row's start or an event ends in one handler for friends and one
 * for requests, which sets the row's flag and edits the list for its tab. The select-all button
 * keeps one flag per tab and reaches the rows only through its event, so it needs no knowledge of
 * them.
 */
#include "shell/social/list_rows.h"

#include <algorithm>

#include "platform/log.h"
#include "shell/social/list_popup.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

// One friend may have sent several requests, so an id may be listed several times.
void removeOnce(FBMainMenu::Ids& ids, const std::string& id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

// Counts the bytes that begin a UTF-8 letter and cuts just before letter count + 1. For "Zoë",
// which has 4 bytes, a count of 2 gives "Zo" and a count of 3 gives the whole name.
std::string firstLetters(const std::string& name, std::size_t count) {
    const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::size_t letters = 0;
    for (std::size_t end = 0; end < name.size(); ++end)
        if (!continuesLetter(name[end]) && ++letters > count) return name.substr(0, end);
    return name;
}

void showPortrait(SpriteRenderer& frame, const Sprite& picture) {
    if (!picture) return;
    // The area is measured while the old picture is still in place, so this must come before the
    // swap.
    frame.size = frame.localBounds().size;
    frame.sprite = picture;
}

void GetImage::SetDefaults() {
    constexpr std::size_t longestName = 8;
    NameText->text = firstLetters(Name, longestName);
}

void GetImage::LoadPictureEnumerator() {
    SetDefaults();
    // The callback holds its own copies of the frame and id, because the answer may come after the
    // row has gone. The picture is cached even then, and an id that is already cached keeps its
    // first picture.
    FBMainMenu::Instance().LoadPictureURL(ImageURL, [frame = FriendImg, id = ID](const Sprite& picture) {
        if (frame) showPortrait(*frame, picture);
        FBMainMenu::friendImages.try_emplace(id, picture);
    });
}

void GetImage::SetProfilePicture() {
    SetDefaults();
    showPortrait(*FriendImg, FBMainMenu::Instance().GetProfilePic(ID));
}

void SelectThis::onEnable() {
    FBMainMenu::SelectFriendEvent.subscribe(*this, &SelectThis::SelectFriendEventHandler);
    SelectAllFriends::SelectFriendsEvent.subscribe(*this, &SelectThis::SelectFriendsEventHandler);
}

void SelectThis::onDisable() {
    FBMainMenu::SelectFriendEvent.unsubscribe(*this);
    SelectAllFriends::SelectFriendsEvent.unsubscribe(*this);
}

void SelectThis::SelectFriendEventHandler(bool isSelect) {
    GetImage& row = *ParentDetails;
    Tick->setActive(isSelect);
    row.IsSelected = isSelect;
    FBMainMenu::Ids& ticked = row.IsExistedInAll ? FBMainMenu::InvitionIds : FBMainMenu::AskLifeIds;
    // Taking the id out before adding it keeps a repeated tick from listing it twice: with 7
    // listed, another tick removes it and puts it back once.
    removeOnce(ticked, row.ID);
    if (isSelect) ticked.push_back(row.ID);
}

void SelectThis::SelectFriendsEventHandler(bool isSelect, bool isAppliedForAll) {
    if (ParentDetails->IsExistedInAll == isAppliedForAll) SelectFriendEventHandler(isSelect);
}

void SelectAllFriends::onEnable() {
    TabSelector::SetBoundsEvent.subscribe(*this, [this](int tab, Vec2) { HandleSetBoundsEvent(tab); });
    FBMainMenu::PopupEvent.subscribe(*this, [this] {
        // Rows tick themselves when they start, so a newly filled popup begins with both tabs
        // counted as ticked.
        ActiveTwoTabs = {true, true};
        show("DeselectAll", SelectDeselectTextures[0]);
    });
}

void SelectAllFriends::onDisable() {
    TabSelector::SetBoundsEvent.unsubscribe(*this);
    FBMainMenu::PopupEvent.unsubscribe(*this);
}

void SelectAllFriends::onPointerTap() {
    log::debug("Selecting all");
    const int tab = FBMainMenu::ActiveFriendsList;
    // The flag flips before the label and the event use it. In tab 0 with the flag true, it turns
    // false, the button offers "Select All", and the event (false, true) unticks the all-friends
    // rows. Taps on single rows leave the flag alone.
    ActiveTwoTabs[tab] = !ActiveTwoTabs[tab];
    HandleSetBoundsEvent(tab);
    if (!SelectFriendsEvent.hasSubscribers()) log::debug("No Events are there");
    SelectFriendsEvent.raise(ActiveTwoTabs[tab], tab == 0);
}

void SelectAllFriends::HandleSetBoundsEvent(int i) {
    if (ActiveTwoTabs[i])
        show("Deselect All", SelectDeselectTextures[0]);
    else
        show("Select All", SelectDeselectTextures[1]);
}

void SelectAllFriends::show(const char* text, const Sprite& look) {
    if (SelectText) SelectText->text = text;
    if (look) object().get<SpriteRenderer>()->sprite = look;
}

// Unlike a friend's row, this adds without removing first, so call it only when the state changes.
// Both lists gain or lose one entry together, and a sender of two ticked requests is listed twice.
void Request::select(bool selected) {
    IsSelected = selected;
    FBMainMenu::Ids& senders = IsExistedToSent ? FBMainMenu::SendLifeIds : FBMainMenu::AcceptLifeIds;
    FBMainMenu::Ids& requests = IsExistedToSent ? FBMainMenu::SendRequestIds : FBMainMenu::AcceptRequestIds;
    if (selected) {
        senders.push_back(UserID);
        requests.push_back(RequestID);
    } else {
        removeOnce(senders, UserID);
        removeOnce(requests, RequestID);
    }
}

void SelectRequest::onPointerTap() {
    ParentDetails->select(!ParentDetails->IsSelected);
    Tick->setActive(ParentDetails->IsSelected);
}

}  // namespace tarnwick
