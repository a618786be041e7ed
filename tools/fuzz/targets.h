#pragma once

#include <array>
#include <string_view>

namespace tarnwick::fuzz {

// Each runs the real game, on a fresh data folder, with one input that may be anything at all. The game may refuse the
// input; it may not crash, hang or abandon a callback, for which these throw DriverError.

// A cached level file. Its first level is opened and played for a few seconds.
void playLevelFile(std::string_view text);
// A configuration document, which arrives at launch.
void applyConfiguration(std::string_view text);
// Stored values, written as elements such as <int key="GameLifes" value="3"/>; the others are float, text and ints,
// whose numbers are joined by "_". The player goes round the map's pages, and wins or loses a level.
void launchWithStoredValues(std::string_view text);

struct Target {
    std::string_view name;  // Also that of its folder of cases.
    void (*run)(std::string_view text);
};

inline constexpr std::array targets{Target{"level", playLevelFile}, Target{"configuration", applyConfiguration},
                                    Target{"store", launchWithStoredValues}};

}  // namespace tarnwick::fuzz
