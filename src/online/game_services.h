#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tarnwick {

// The things that are counted over the player's lifetime, in their stored order.
enum class Lifetime {
    HorizontalStripesMade,
    VerticalStripesMade,
    BombsMade,
    BlastersMade,
    ColourBallsMade,
    LollipopsUsed,
    FreeSwitchesUsed,
    ZipZapsUsed,
    GridBombsUsed,
    MagicBallsUsed,
    FrostBroken,
    LocksBroken,
    RocksBroken,
    ShadesBroken,
    TreasuresCollected,
    TimerBombsDestroyed,
    ClimbersCollected,
    IceBroken,
};

// The lifetime counters that achievements are measured by. No game service is connected, so they are kept and stored
// but nothing is reported.
class GSConfig : public Component {
public:
    static constexpr std::size_t counterCount = static_cast<std::size_t>(Lifetime::IceBroken) + 1;
    static constexpr const char* countersKey = "objCollectedCount";

    static inline Ref<GSConfig> obj;
    static inline bool& isSignG = perRun(false);

    // The counters, by Lifetime. They are loaded on first use, so that no write can replace the stored ones.
    static const std::vector<int>& objCollectList() { return counters(); }
    // Adds one to a counter and stores them all.
    static void count(Lifetime counter);

    // Where a game service would be told or shown.
    static void CheckAchievments() {}
    static void PushLeaderBoardScore(std::int64_t /*score*/) {}
    static void ShowAchievements() {}
    static void ShowLeaderBoard() {}

    void authenticationSucceededEvent(const std::string& /*account*/) { isSignG = true; }
    void HandleAuthenticationFailedEvent(const std::string& reason);

private:
    static inline std::vector<int>& counters_ = perRun<std::vector<int>>();

    static std::vector<int>& counters();
    void onCreate() override { obj = this; }
    void onStart() override { counters(); }
};

// The state of a round of the social mini-game. The game itself reads only the player's name from it.
class GameStateManager : public Component {
public:
    static constexpr int StartingLives = 3;
    static constexpr int StartingScore = 0;

    static inline std::string& Username = perRun<std::string>();  // Empty while nobody is signed in.
    static inline Sprite& UserTexture = perRun<Sprite>();
    static inline Sprite& FriendTexture = perRun<Sprite>();
    static inline bool& ScoringLockout = perRun(true);
    static inline bool& immortal = perRun(false);

    bool Immortal = false;  // What `immortal` becomes when a round starts.
    int Score = StartingScore;
    int HighScore = 0;
    int LivesRemaining = StartingLives;

    // Made on first use, and kept across scenes.
    static GameStateManager& Instance();

    std::string FriendName() const { return friendName_.empty() ? "Friend" : friendName_; }
    void setFriendName(std::string name) { friendName_ = std::move(name); }

    void StartGame();
    void onFriendHit();
    void onFriendDie();
    void EndGame();

private:
    static inline Ref<GameStateManager> instance_;

    void onStart() override { StartGame(); }

    std::string friendName_;
};

}  // namespace tarnwick
