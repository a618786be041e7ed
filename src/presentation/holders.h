#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// The keys of preferences that the first run stores.
struct GameEnums {
    static constexpr const char* Distance = "Distanceata";
    static constexpr const char* Coins = "CoinsEarned";
    static constexpr const char* Keys = "Keys";
    static constexpr const char* missionsUnlocked = "missionsUnlocked";
};

// Keeps its object across scene loads.
class DontDestroy : public Component {
private:
    void onCreate() override { object().keepAcrossScenes(); }
};

// Marks the path that something follows. It does nothing by itself.
class CurvedPath : public Component {};

// A record of a game's score, its lives and the enemy that ended it. There is one for the run, which scene loads leave
// as it is; nothing in the game fills it in or reads it yet.
struct GameState2 {
    int Score = 0;
    int Lives = 0;
    Ref<Object> FatalEnemy;

    static GameState2& kept();
};

inline GameState2& GameState2::kept() {
    static GameState2& record = perRun<GameState2>();
    return record;
}

}  // namespace tarnwick
