/*
 * Fetches friends' pictures and caches them by user id. For the download queue, startThread
 * chooses a friend by index, DownloadProfilePic writes the picture to one file that is reused for
 * each friend, and saveTexture decodes it into the cache. UserId and ImageUrl carry the current
 * friend between these steps, so downloads must not overlap.
 */
#include "online/game_services.h"
#include "online/remote_pictures.h"
#include "platform/host/app.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_decoding.h"
#include "platform/storage/files.h"
#include "progress/store_manager.h"
#include "shell/social/social_hub.h"

namespace tarnwick {

void FBMainMenu::LoadPictureURL(const std::string& url, LoadPictureCallback callback) {
    fetchPicture(url, *this, std::move(callback));
}

void FBMainMenu::GetFriendImage(const std::string& senderID) {
    if (friendImages.contains(senderID)) return;
    LoadPictureAPI(Util::GetPictureURL(senderID, pictureSize, pictureSize), [senderID](const Sprite& picture) {
        // An empty picture is not cached, so a later call can ask again.
        if (picture) friendImages.try_emplace(senderID, picture);
    });
}

void FBMainMenu::FriendPictureCallback(const Sprite& texture) {
    if (texture) GameStateManager::FriendTexture = texture;
}

Sprite FBMainMenu::GetProfilePic(const std::string& userId) const {
    const auto cached = friendImages.find(userId);
    return cached != friendImages.end() ? cached->second : DummyTex;
}

std::string FBMainMenu::GetPlayerName(const std::string& userId) {
    const auto known = PlayerNames.find(userId);
    return known != PlayerNames.end() ? known->second : "Player";
}

void FBMainMenu::startThread() {
    // With 3 playing friends, index 3 switches to the invitable list and restarts at 0. An empty
    // playing list switches at once, and the flag keeps the switch from happening twice.
    if (!playerProfilePicsDone && indexPlayingFriends >= PlayingFriends.size()) {
        playerProfilePicsDone = true;
        indexPlayingFriends = 0;
    }
    const std::vector<FriendsDetails>& list = playerProfilePicsDone ? InvitableFriends : PlayingFriends;
    // Past the end of the second list the current friend is left as it was.
    if (indexPlayingFriends >= list.size()) return;
    UserId = list[indexPlayingFriends].ID;
    ImageUrl = list[indexPlayingFriends].ImageURL;
}

// After a failure the file still holds the previous friend's picture, so it is not read.
void FBMainMenu::DownloadProfilePic() {
    app::fetch({.url = ImageUrl}, *this, [this](const HttpResponse& answer) {
        if (answer.ok() && replaceFile(StoreManager::PROFILEPIC_PERSISTENT_PATH(), answer.body)) saveTexture();
        // The index moves on after a failure too, so one bad address does not hold up those behind
        // it.
        ++indexPlayingFriends;
        after(0.1f, &FBMainMenu::startThread);
    });
}

// The cursor moves on before the picture is decoded, which goes to the friend whose picture was fetched.
void FBMainMenu::saveTexture() {
    // The id is copied into the callback because UserId may already name the next friend when
    // decoding ends. An unreadable file is passed on as empty data.
    decodeElsewhere(readFile(StoreManager::PROFILEPIC_PERSISTENT_PATH()).value_or(""), *this,
                    [id = UserId](const std::optional<Sprite>& picture) {
                        if (picture) friendImages.try_emplace(id, *picture);
                    });
}

}  // namespace tarnwick
