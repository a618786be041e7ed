#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/per_run.h"
#include "platform/render/label.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"

// The social screens' hub, what it reads of a social network's friends, and the buttons that open its screens.
namespace tarnwick {

// One friend.
struct FriendsDetails {
    std::string ID;
    std::string FirstName;
    std::string ImageURL;
};

// Friends as a social network lists them, or null before it has:
//
//     [{"id": "7", "first_name": "Ada", "picture": {"data": {"url": "https://..."}}}]
using RawFriends = std::shared_ptr<const nlohmann::json>;

// Reads what a social network would send, and has a few aids for whoever connects one.
struct Util {
    static inline std::set<std::string>& friendsIds = perRun<std::set<std::string>>();  // Of every friend read so far.

    static std::string GetPictureURL(const std::string& memberId, std::optional<int> width = {},
                                     std::optional<int> height = {}, const std::optional<std::string>& type = {});
    // Adds the friends not yet known to the hub's lists. An entry without an id is skipped.
    static void GetFriendList(const nlohmann::json& friends, bool isInvitable);
    // The "id", "first_name" and "image_url" of one of them; nothing of an empty list.
    static std::map<std::string, std::string> RandomFriend(const nlohmann::json& friends);
    static std::string DeserializePictureURLObject(const nlohmann::json& pictureObj);

    static void LogError(const std::string& message);
    // For the console of the page that hosts the game. On a desktop that is the log.
    static void JavascriptLog(const std::string& msg);

    // These draw over the scene at a screen point, for this step only.
    static void DrawActualSizeTexture(Vec2 pos, const Sprite& texture, float scale = 1);
    static void DrawSimpleText(Vec2 pos, const TextStyle& style, const std::string& text);
};

class GetImage;

// A request addressed to the player.
struct RequestData {
    std::string SenderName;
    std::string SenderID;
    // "Life" asks for one, any other text with "Life" in it gives one, and one with "Invite" is an invitation.
    std::string AskingFor;
    std::string RequestID;
    bool IsSelected = false;
};

enum class LoadingState { WAITING_FOR_INIT, WAITING_FOR_INITIAL_PLAYER_DATA, DONE };

// The hub of the social screens, which lasts for the run. It holds their lists and fills their popups. The game has no
// client of a social network, so nobody is ever signed in and the lists stay empty unless a host supplies them.
//
// Outside the social screens it answers whether the internet can be reached, and lends the tutorial its pause.
class FBMainMenu : public Component {
public:
    using Ids = std::vector<std::string>;
    using LoadPictureCallback = std::function<void(const Sprite&)>;

    static inline Event<bool> LoggedInEvent;
    static inline Event<bool> SelectFriendEvent;          // Tick or untick every friend.
    static inline Event<> PopupEvent, RequestPopupEvent;  // The friends or the requests popup has been filled.
    static inline Event<> ClosePopupEvent, CloseRequestPopupEvent;

    static inline RawFriends& friends = perRun<RawFriends>();
    static inline RawFriends& invitableFriends = perRun<RawFriends>();
    static inline std::vector<FriendsDetails>& PlayingFriends = perRun<std::vector<FriendsDetails>>();
    static inline std::vector<FriendsDetails>& InvitableFriends = perRun<std::vector<FriendsDetails>>();
    static inline Ids& AppFriendIds = perRun<Ids>();  // Of the playing friends.
    static inline std::map<std::string, std::string>& PlayerNames = perRun<std::map<std::string, std::string>>();
    static inline std::map<std::string, Sprite>& friendImages = perRun<std::map<std::string, Sprite>>();

    // What is ticked: in the all-friends tab, in the playing-friends tab, and by sender and by request in the send
    // and accept tabs.
    static inline Ids& InvitionIds = perRun<Ids>();
    static inline Ids& AskLifeIds = perRun<Ids>();
    static inline Ids& SendLifeIds = perRun<Ids>();
    static inline Ids& SendRequestIds = perRun<Ids>();
    static inline Ids& AcceptLifeIds = perRun<Ids>();
    static inline Ids& AcceptRequestIds = perRun<Ids>();
    static inline Ids& RemovedRequestIDS = perRun<Ids>();  // Requests that have been handled.

    static inline bool& IsInstantiatedFriendsListPopup = perRun(false);
    static inline int& ActiveFriendsList = perRun(0);     // The open tab: 0 all friends, 1 those who play.
    static inline int& ActiveRequestsList = perRun(0);    // The open tab: 0 send, 1 accept.
    static inline bool& IsFBPopupOpened = perRun(false);  // Most buttons are deaf meanwhile.
    static inline bool& IsInternetON = perRun(false);     // The probe's answer; see whenProbed.
    static inline bool& IsShareOnLoggedIn = perRun(false);
    static inline bool& OpenPopupOnLoggedIn = perRun(false);
    static inline std::string& beatenFriendName = perRun<std::string>();  // Whose score the player beat last.

    Template FriendPrefab, FriendRequestPrefab, RequestListPopupPrefab;
    Ref<Object> RequestPopup;
    std::array<Ref<Object>, 2> ScrollAreas;  // Of the friends popup, by tab.
    Sprite DummyTex;                         // Stands in for a friend's picture.
    std::string ObjectName;                  // The word for the gift.
    std::vector<RequestData> requestsDetails;
    std::string recentFBRequestsResult;  // The network's last reply about requests.
    std::string GAME_URL;                // The link that a share carries.
    LoadingState loadingState = LoadingState::WAITING_FOR_INIT;

    // The score column at the right edge of the screen, in pixels.
    int tournamentWidth = 512;
    float tournamentLength = 0;
    Vec2 scrollPosition{0};

    // Made on first use.
    static FBMainMenu& Instance();

    // Makes the call as soon as IsInternetON is known, which may be at once.
    static void whenProbed(Component& listener, std::function<void()> call);

    // Pauses the level for a second, and then starts its clock if the help was holding that.
    void makeGamePause();
    Routine makeGamePause(float f);

    // The shares refresh the link and give the text that would be posted with it.
    void getDynamicGameURL();
    std::string ShareLevelComplete();
    std::string ShareOnBeat();
    void InviteShare() { getDynamicGameURL(); }

    // What a network's client would call.
    void SetInit() { setEnabled(true); }
    static void OnHideGame(bool isGameShown);
    void OnLoggedIn();
    void MyPictureCallback(const Sprite& texture);
    static void FriendPictureCallback(const Sprite& texture);

    // Where a network's client would be asked.
    void RefreshRequests() {}
    void sendLife(const Ids& /*to*/) {}
    void LoadPictureAPI(const std::string& /*url*/, const LoadPictureCallback& /*callback*/) {}

    // The callback hears only of a picture that arrives with no error status and decodes, off the main loop.
    void LoadPictureURL(const std::string& url, LoadPictureCallback callback);
    // Asks the network for a member's picture, unless it is cached.
    void GetFriendImage(const std::string& senderID);
    Sprite GetProfilePic(const std::string& userId) const;
    static std::string GetPlayerName(const std::string& userId);
    // Every friend's picture, one at a time: startThread picks the next friend and DownloadProfilePic fetches theirs.
    void startThread();
    void DownloadProfilePic();

    static int getScoreFromEntry(const nlohmann::json& obj);
    bool IsInTournamentArea(Vec2 p) const;
    void ScrollTournament(float delta);

    // Fills and opens the friends popup, if there are lists to fill it from.
    void OpenPopup();
    // Opens it with or without lists.
    void showFriends();
    // Fills the friends popup without opening it.
    void OpenPopup(bool val);
    void InstantiateFriendList(const std::vector<FriendsDetails>& Friends, bool isInvitable);
    static void MakeListSelected() { SelectFriendEvent.raise(true); }
    static void SelectDeselectFriends(bool select);

    void ShowRequests();
    int NoOfRequests() const;
    int RemoveIDsCount() const;
    void SendOrAcceptLives();
    void SendLives();
    void AcceptLives();
    void acceptLife(int i);
    static void DeleteRequest(const Ids& requestIDs);
    static void updateFBMessagesText();

private:
    static inline Ref<FBMainMenu> _instance;
    static constexpr int pictureSize = 128;  // As asked of the network, in pixels.

    void onCreate() override;
    // These two start the probe, whose answer reaches IsInternetON later.
    void HasInternetConnection();
    void checkAuthentication();
    void checkIfUserDataReady();
    void saveTexture();
    void addFriendRow(const FriendsDetails& person, std::size_t tab, bool isInvite);
    void addRequestRow(const RequestData& request, Object& area, bool toSend);

    bool probing_ = false;
    Event<> probed_;
    bool haveUserPicture = false;
    // The rows of the all-friends tab and of the playing-friends tab.
    std::vector<Ref<GetImage>> invitationsBackup, asklifeIdsBackup;

    // Where the picture downloads have got to.
    std::size_t indexPlayingFriends = 0;
    bool playerProfilePicsDone = false;
    std::string UserId, ImageUrl;
    // A level holds still for a moment as it opens.
    Modal opening_{"level's opening", {.pausesPlay = true}};
};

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
