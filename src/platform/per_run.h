#pragma once

#include <functional>
#include <memory>

namespace tarnwick {

void atEveryLaunch(std::function<void()> reset);
void resetPerRunState();

// Static state that lasts for one run of the game. It is put back to `initial` whenever a game is launched, so that a
// test can quit and relaunch within a process:
//
//     static inline bool& gamePaused = perRun(false);
//     static inline std::string& selectedPowerIs = perRun<std::string>("None");
//
// A static Ref or Event needs none of this: it empties itself when its components are destroyed.
template <class T>
T& perRun(T initial = {}) {
    auto variable = std::make_shared<T>(initial);
    atEveryLaunch([variable, initial] { *variable = initial; });
    return *variable;
}

}  // namespace tarnwick
