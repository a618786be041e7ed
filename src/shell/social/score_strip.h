#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "platform/scene/scene.h"
#include "shell/social/social_hub.h"

namespace tarnwick {

// A friend's best score in a level.
struct FriendScore {
    std::string id;
    std::string name;
    int score = 0;
};

// A friend who plays, and how far they have got.
struct AppFriends {
    int CurrentLevel = 0;
    std::string FBUserID;
    Sprite FBProfilePic;
};

// Holds the picture of a member of the social network.
class FBFriendLevelSelection : public Component {
public:
    Ref<SpriteRenderer> ProfilePic;
};

// One friend's tile on the score strip.
class LevelTile : public Component {
public:
    Ref<Label> _name, _score;
    Ref<SpriteRenderer> _profilePic;
};

// The strip of friends' scores under the level-start popup and the level-complete page, which is dragged sideways. It
// also keeps the record of the friend whose score the player beat.
class SliderControlHorizontal : public Component {
public:
    static inline Ref<SliderControlHorizontal> mee;
    static inline bool& IsForcedHide = perRun(false);    // Scores that arrive now are too late.
    static inline float& ScoreScrollerY = perRun(0.1f);  // The strip's height above its parent.
    static inline int& CurrentPlayerLevelScore = perRun(0);

    static inline std::string& beatedScore = perRun<std::string>();
    static inline std::string& beatedPersonName = FBMainMenu::beatenFriendName;
    static inline std::string& beatedPushtoken = perRun<std::string>("dev:000");
    static inline Sprite& beatedPic = perRun<Sprite>();

    Ref<Object> sliderpage;  // What moves sideways.
    Ref<Camera> ScrollCamera;
    Template tile;
    int totalButtons = 10;  // The number of tiles,
    float gapBetween = 4;   // and the distance from each to the next.
    int levelNumber = 0;
    bool itemsCreated = false;
    float maxXLimit = 0, minXLimit = 0;

    bool IsScrollCameraActive() const { return ScrollCamera->object().activeSelf(); }
    void setScrollCameraActive(bool active) { ScrollCamera->object().setActive(active); }

    // Sets the strip up for totalButtons tiles, which addTiles then makes.
    void createStoredLevels();
    void addTiles(const std::vector<FriendScore>& scores);
    void destroyObjects();
    void HideMe();
    static void hideFrndsLoadingTxt();

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<Collider> ScrollerCollider;
    bool mousedown = false;
    float inix = 0;      // The pointer's x a step ago.
    float outspeed = 0;  // Units a step.
};

// Asks for the friends' scores in a level, and has the strip built when they arrive. Only a social network's client
// could supply them, so without one the strip stays empty.
class parseScoreLoaderScript : public Component {
public:
    static inline Ref<parseScoreLoaderScript> obj;
    static inline std::vector<std::string>& AppFriendsIDAry = perRun<std::vector<std::string>>();  // Whom to ask about.
    static inline std::vector<AppFriends>& currentPlayingFriends = perRun<std::vector<AppFriends>>();

    int LevelNo = 0;
    bool callSlider = false;   // The scores have arrived.
    bool visibleList = false;  // They may be shown.
    Ref<Object> LoadProgress;

    void getAllScoresFromParse(int missionNo);
    // The answer to that.
    void receiveScores(std::vector<FriendScore> scores);
    static void showLoadFrnds();
    static void SetAppFriendsArray();
    static const std::vector<AppFriends>& CurrentPlayingFriends();

private:
    void onCreate() override { obj = this; }
    void onUpdate() override;
    void createSlider();
    int noOfItems() const { return static_cast<int>(scores_.size()); }

    std::vector<FriendScore> scores_;
};

// Hides the strip when the page that it is on first appears.
class HideFBScroller : public Component {
private:
    void onCreate() override;
};

}  // namespace tarnwick
