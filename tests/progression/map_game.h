/*
 * Starts a whole game with chosen numbers in its preferences and offers shortcuts to the map's
 * level buttons and walker. The static helpers read the loaded map through LController::obj, so
 * the map must be open before they are called.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/pieces/powers.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"
#include "support/game.h"

namespace tarnwick {

// The game of a returning player, who has seen every notice and has these numbers stored.
class MapGame : public Game {
public:
    explicit MapGame(std::initializer_list<std::pair<const char*, int>> stored = {}, unsigned seed = 1,
                     Settings settings = {})
        : Game(std::move(settings), seed) {
        // The caller's pairs are written last, so they replace what the earlier steps stored under
        // the same keys.
        StoreManager::initKEYS();
        for (const EarnedPower& power : earnedPowers) prefs().setInt(power.unlockedKey, 1);
        for (const auto& [key, value] : stored) prefs().setInt(key, value);
    }

    void reloadMap() {
        loadScene(sceneName::map);
        step();
    }

    // Levels count from one and the list from zero, so level 1 is entry 0.
    static Object& button(int level) { return *LController::obj->levels.at(level - 1); }

    // Depth is left out: x and y alone decide.
    static bool walkerIsOn(int level) {
        const Vec3 gap = LController::obj->MovingIcon1->position() - button(level).find("Lev_No")->position();
        return std::abs(gap.x) + std::abs(gap.y) < 0.01f;
    }
};

inline constexpr const char* unlockedKey = StoreManager::levelsUnlockedStr;
inline constexpr const char* coinsKey = StoreManager::KEY_COINS;
inline constexpr const char* livesKey = CountTimer::livesKey;

}  // namespace tarnwick
