#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/per_run.h"
#include "platform/render/label.h"
#include "platform/render/sprite.h"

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

}  // namespace tarnwick
