/*
 * Reads friends out of JSON replies into the shared lists of the social hub. Missing or mistyped
 * fields become empty strings, so an incomplete entry does not stop the rest.
 */
#include "services/social/friend_list.h"

#include <nlohmann/json.hpp>

#include "platform/random.h"
#include "services/social/score_strip.h"
#include "services/social/social_hub.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

Json member(const Json& object, const char* key) {
    // A null result can be passed in again, so nested lookups such as "picture", "data", "url" end
    // in an empty string when a link is absent.
    return object.contains(key) ? object[key] : Json();
}

std::string text(const Json& object, const char* key) {
    const Json value = member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

FriendsDetails readFriend(const Json& entry) {
    return {text(entry, "id"), text(entry, "first_name"), Util::DeserializePictureURLObject(member(entry, "picture"))};
}

}  // namespace

std::string Util::GetPictureURL(const std::string& memberId, std::optional<int> width, std::optional<int> height,
                                const std::optional<std::string>& type) {
    // The path already holds its "?", so every later part starts with "&": id 7 with only a width
    // of 64 gives "/7/picture?g&width=64&redirect=false".
    std::string path = "/" + memberId + "/picture?g";
    if (width) path += "&width=" + std::to_string(*width);
    if (height) path += "&height=" + std::to_string(*height);
    if (type) path += "&type=" + *type;
    return path + "&redirect=false";
}

void Util::GetFriendList(const Json& friends, bool isInvitable) {
    for (const Json& entry : friends) {
        const FriendsDetails person = readFriend(entry);
        // One set of ids serves both lists, so a person goes into whichever list comes first and
        // is skipped afterwards.
        if (person.ID.empty() || !friendsIds.insert(person.ID).second) continue;
        (isInvitable ? FBMainMenu::InvitableFriends : FBMainMenu::PlayingFriends).push_back(person);
        if (!isInvitable) FBMainMenu::AppFriendIds.push_back(person.ID);
    }
    if (!isInvitable) parseScoreLoaderScript::SetAppFriendsArray();
}

std::map<std::string, std::string> Util::RandomFriend(const Json& friends) {
    // There is nothing to pick from an empty list, so callers must be ready for an empty map.
    if (friends.empty()) return {};
    const FriendsDetails person = readFriend(randomOf(friends));
    return {{"id", person.ID}, {"first_name", person.FirstName}, {"image_url", person.ImageURL}};
}

std::string Util::DeserializePictureURLObject(const Json& pictureObj) {
    return text(member(pictureObj, "data"), "url");
}

}  // namespace tarnwick
