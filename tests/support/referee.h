#pragma once

#include <gtest/gtest.h>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {

// A board on which playLine makes a line of three reds along the bottom.
inline const std::vector<std::string> oneLineBoard{". . . . . .", ". . . . . .", ". . . . . .",
                                                   "b y b y . .", "y b r g . .", "r r g b . ."};

inline void playLine(Level& level) {
    level.swap({2, 1}, {2, 0});
}

inline void untilWon(Level& level) {
    level.untilButton("LC_Next");
}

inline void untilLost(Level& level) {
    level.untilButton("LF_Replay");
}

inline int storedLives() {
    return prefs().getInt("GameLifes");
}

}  // namespace tarnwick
