#pragma once

#include <functional>
#include <memory>

namespace tarnwick {

void atEveryLaunch(std::function<void()> reset);
void resetPerRunState();
void atEveryLevel(std::function<void()> reset, std::function<bool()> atStart);
// Before a scene that is a level is built.
void resetPerLevelState();
// How many statics are declared with perLevel, and how many of them are not at their starting values.
int perLevelCount();
int perLevelAwayFromStart();

// Static state that lasts for one run of the game. It is put back to `initial` whenever a game is launched, so that a
// test can quit and relaunch within a process:
//
//     static inline bool& ismoreGamesShowing = perRun(false);
//     static inline std::string& selectedPowerIs = perRun<std::string>("None");
//
// A static Ref or Event needs none of this: it empties itself when its components are destroyed.
template <class T>
T& perRun(T initial = {}) {
    auto variable = std::make_shared<T>(initial);
    atEveryLaunch([variable, initial] { *variable = initial; });
    return *variable;
}

// Static state that lasts for one level. It is put back to `initial` before each level is built, and at every launch,
// so that nothing of a level that was left half way reaches the next:
//
//     static inline bool& isStabled = perLevel(false);
template <class T>
T& perLevel(T initial = {}) {
    auto variable = std::make_shared<T>(initial);
    atEveryLaunch([variable, initial] { *variable = initial; });
    atEveryLevel([variable, initial] { *variable = initial; }, [variable, initial] { return *variable == initial; });
    return *variable;
}

}  // namespace tarnwick
