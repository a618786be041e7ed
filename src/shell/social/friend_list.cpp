/*
 * Turns a social network's friend JSON into the hub's lists, and offers helpers for picture paths,
 * logging and brief drawings. Reading is lenient: a missing key or a value of the wrong type ends
 * as an empty string, so one malformed entry does not stop the others.
 */
#include "shell/social/social_hub.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// On anything but an object contains gives false, so null can be passed in and lookups can be
// chained. The check must come first, because indexing a const object by an absent key is
// undefined.
Json member(const Json& object, const char* key) {
    return object.contains(key) ? object[key] : Json();
}

std::string text(const Json& object, const char* key) {
    const Json value = member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

FriendsDetails readFriend(const Json& entry) {
    return {text(entry, "id"), text(entry, "first_name"), Util::DeserializePictureURLObject(member(entry, "picture"))};
}

template <class Look, class... Args>
void drawForAStep(Vec2 screenPoint, float scale, const Args&... args) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Object& drawing = sceneRoot().addChild("Drawing", {camera->screenToWorld(screenPoint), 0});
    drawing.setScale(scale);
    Look& look = drawing.add<Look>(args...);
    look.sortingOrder = std::numeric_limits<int>::max();
    // A zero delay lets the drawing exist just briefly, so a caller that wants it to stay must
    // draw it again.
    look.after(0, [&drawing] { drawing.destroy(); });
}

}  // namespace

// Member "7" with width and height 100 gives "/7/picture?g&width=100&height=100&redirect=false".
// The bare "g" lets each later option start with "&".
std::string Util::GetPictureURL(const std::string& memberId, std::optional<int> width, std::optional<int> height,
                                const std::optional<std::string>& type) {
    std::string path = "/" + memberId + "/picture?g";
    if (width) path += "&width=" + std::to_string(*width);
    if (height) path += "&height=" + std::to_string(*height);
    if (type) path += "&type=" + *type;
    return path + "&redirect=false";
}

void Util::GetFriendList(const Json& friends, bool isInvitable) {
    for (const Json& entry : friends) {
        const FriendsDetails person = readFriend(entry);
        // The set of ids is shared by both kinds of list, so a friend first read as invitable is
        // not added again as a playing one.
        if (person.ID.empty() || !friendsIds.insert(person.ID).second) continue;
        (isInvitable ? FBMainMenu::InvitableFriends : FBMainMenu::PlayingFriends).push_back(person);
        if (!isInvitable) FBMainMenu::AppFriendIds.push_back(person.ID);
    }
    // Runs after the loop, when the app friends' ids from this call are all in.
    if (!isInvitable) parseScoreLoaderScript::SetAppFriendsArray();
}

std::map<std::string, std::string> Util::RandomFriend(const Json& friends) {
    // Guards the random pick, which needs at least one entry.
    if (friends.empty()) return {};
    const FriendsDetails person = readFriend(randomOf(friends));
    return {{"id", person.ID}, {"first_name", person.FirstName}, {"image_url", person.ImageURL}};
}

std::string Util::DeserializePictureURLObject(const Json& pictureObj) {
    return text(member(pictureObj, "data"), "url");
}

void Util::LogError(const std::string& message) {
    log::error("{}", message);
}

void Util::JavascriptLog(const std::string& msg) {
    log::info("{}", msg);
}

void Util::DrawActualSizeTexture(Vec2 pos, const Sprite& texture, float scale) {
    drawForAStep<SpriteRenderer>(pos, scale, texture);
}

void Util::DrawSimpleText(Vec2 pos, const TextStyle& style, const std::string& text) {
    drawForAStep<Label>(pos, 1, text, style);
}

}  // namespace tarnwick
