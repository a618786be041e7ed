/*
 * Fills two popups with row objects, one of friends to invite or ask for a life and one of waiting
 * requests. Friend rows are built once, kept in invitationsBackup and asklifeIdsBackup and shown
 * again later, while ShowRequests makes its popup anew. Sending or accepting lives appends the
 * request ids to RemovedRequestIDS, which the request list and RemoveIDsCount consult, so an
 * answered request drops out of both though it stays in requestsDetails.
 */
#include <algorithm>

#include "platform/log.h"
#include "progress/count_timer.h"
#include "shell/page_requests.h"
#include "shell/social/list_popup.h"
#include "shell/social/list_rows.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

constexpr std::size_t allFriendsTab = 0;
constexpr std::size_t playingFriendsTab = 1;
constexpr float rowDepth = 5;

// An id entered twice by DeleteRequest does no harm, as any count above zero will do.
bool isHandled(const RequestData& request) {
    return std::ranges::count(FBMainMenu::RemovedRequestIDS, request.RequestID) > 0;
}

bool mentions(const RequestData& request, std::string_view word) {
    return request.AskingFor.find(word) != std::string::npos;
}

}  // namespace

// Shows the rows if they are built or can be. Otherwise, while OpenPopupOnLoggedIn is set, it
// tries again after a delay of 1, until both lists are there.
void FBMainMenu::OpenPopup() {
    if (IsInstantiatedFriendsListPopup || (friends && invitableFriends)) return showFriends();
    log::debug("No Friends found");
    if (OpenPopupOnLoggedIn) after(1, [this] { OpenPopup(); });
}

void FBMainMenu::showFriends() {
    OpenPopupOnLoggedIn = false;
    OpenPopup(true);
    InvitionIds.clear();
    AskLifeIds.clear();
    ask(pageRequests.showAskLives);
    for (const auto* rows : {&invitationsBackup, &asklifeIdsBackup})
        for (const Ref<GetImage>& row : *rows) row->SetProfilePicture();
    PopupEvent.raise();
}

// The argument only picks this overload. IsInstantiatedFriendsListPopup is set before the rows are
// made, so a second call cannot add them again.
void FBMainMenu::OpenPopup(bool /*val*/) {
    if (IsInstantiatedFriendsListPopup || !friends || !invitableFriends) return;
    OpenPopupOnLoggedIn = false;
    IsInstantiatedFriendsListPopup = true;
    Util::GetFriendList(*friends, false);
    Util::GetFriendList(*invitableFriends, true);
    startThread();
    // This call also reads PlayingFriends, which must be filled by now. With 3 invitable and 2
    // playing friends the first tab gets 5 rows, invitable ones first, and the second gets 2.
    InstantiateFriendList(InvitableFriends, true);
    InstantiateFriendList(PlayingFriends, false);
}

void FBMainMenu::InstantiateFriendList(const std::vector<FriendsDetails>& Friends, bool isInvitable) {
    for (const FriendsDetails& person : Friends)
        addFriendRow(person, isInvitable ? allFriendsTab : playingFriendsTab, isInvitable);
    if (!isInvitable) return;
    for (const FriendsDetails& person : PlayingFriends) addFriendRow(person, allFriendsTab, false);
}

// The grid has two columns, and fills each line from the right.
void FBMainMenu::addFriendRow(const FriendsDetails& person, std::size_t tab, bool isInvite) {
    constexpr Vec2 pitch{-2.5f, -0.8f};
    auto& rows = tab == allFriendsTab ? invitationsBackup : asklifeIdsBackup;
    // Taken before the row is stored, so it counts the rows already in this tab: the fourth has
    // index 3 and goes to (-2.5, -0.8).
    const std::size_t index = rows.size();
    Object& object = instantiate(FriendPrefab, {}, ScrollAreas[tab].get());
    object.localPosition = {pitch * Vec2{index % 2, index / 2}, rowDepth};

    GetImage& row = *object.get<GetImage>();
    row.Name = person.FirstName;
    row.ImageURL = person.ImageURL;
    row.ID = person.ID;
    row.IsAnInvite = isInvite;
    row.IsSelected = true;
    row.IsExistedInAll = tab == allFriendsTab;
    row.LoadPictureEnumerator();
    rows.emplace_back(row);
}

void FBMainMenu::SelectDeselectFriends(bool select) {
    InvitionIds.clear();
    AskLifeIds.clear();
    SelectFriendEvent.raise(select);
}

void FBMainMenu::ShowRequests() {
    log::debug("-----------ShowRequests");
    for (Ids* ticked : {&SendLifeIds, &SendRequestIds, &AcceptLifeIds, &AcceptRequestIds}) ticked->clear();
    RequestPopup = instantiate(RequestListPopupPrefab, Vec3{0, Scroll::parkedY, 0});
    const auto& areas = RequestPopup->getInChildren<TabSelector>()->ScrollAreas;
    for (const RequestData& request : requestsDetails) {
        if (isHandled(request) || !mentions(request, "Life")) continue;
        // The bare word goes to the sending tab, and a longer text with "Life" in it to the
        // accepting one.
        const bool toSend = request.AskingFor == "Life";
        addRequestRow(request, *areas[toSend ? 0 : 1], toSend);
    }
    RequestPopupEvent.raise();
}

void FBMainMenu::addRequestRow(const RequestData& request, Object& area, bool toSend) {
    constexpr std::size_t longestName = 10;
    // Counted before the new object joins the area: with two rows there, the third lies two
    // pitches down.
    const float y = -Request::pitch * static_cast<float>(area.ownedChildren().size());
    Object& object = instantiate(FriendRequestPrefab, {}, &area);
    object.localPosition = {0, y, rowDepth};

    Request& row = *object.get<Request>();
    row.NameText->text = firstLetters(request.SenderName, longestName);
    row.InfoText->text = (toSend ? "Asked for " : "Gave you a ") + ObjectName;
    row.IsExistedToSent = toSend;
    row.UserID = request.SenderID;
    row.RequestID = request.RequestID;
    row.select(true);
    showPortrait(*row.ProfilePic, GetProfilePic(request.SenderID));
}

int FBMainMenu::NoOfRequests() const {
    if (!recentFBRequestsResult.empty()) return RemoveIDsCount();
    return static_cast<int>(
        std::ranges::count_if(requestsDetails, [](const RequestData& each) { return !mentions(each, "Invite"); }));
}

int FBMainMenu::RemoveIDsCount() const {
    int waiting = 0;
    for (const RequestData& request : requestsDetails) {
        log::debug("request data : {}", request.AskingFor);
        if (!isHandled(request) && !mentions(request, "Invite")) ++waiting;
    }
    return waiting;
}

void FBMainMenu::SendOrAcceptLives() {
    if (ActiveRequestsList == 0)
        SendLives();
    else
        AcceptLives();
}

void FBMainMenu::SendLives() {
    sendLife(SendLifeIds);
    DeleteRequest(SendRequestIds);
}

void FBMainMenu::AcceptLives() {
    IsFBPopupOpened = false;
    acceptLife(static_cast<int>(AcceptLifeIds.size()));
    DeleteRequest(AcceptRequestIds);
}

void FBMainMenu::acceptLife(int i) {
    log::debug("{} {} added", i, ObjectName);
    // With no lives to add, the popup is left open.
    if (i <= 0) return;
    CountTimer::Instance().AddLives(i);
    if (RequestPopup) RequestPopup->getInChildren<ClosePopup>()->DestroyThis();
}

// The ids go in before the buttons are told, so that a count they take can leave out what was just
// answered.
void FBMainMenu::DeleteRequest(const Ids& requestIDs) {
    RemovedRequestIDS.insert(RemovedRequestIDS.end(), requestIDs.begin(), requestIDs.end());
    updateFBMessagesText();
}

void FBMainMenu::updateFBMessagesText() {
    for (FBMessageButton* button : findComponents<FBMessageButton>()) button->GotMessages();
}

}  // namespace tarnwick
