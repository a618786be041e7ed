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

}  // namespace tarnwick
