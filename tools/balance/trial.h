#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/forecast.h"

namespace tarnwick {

// One play of one level by the bot, in a fresh game with its help turned off. It is plain data, to be sent down a pipe.
struct Trial {
    int level = 0;
    unsigned seed = 0;
    bot::Player player = bot::Player::Expert;

    bool won = false;
    bool threeStars = false;
    bool stalled = false;
    int reshuffles = 0;
    int moves = 0;
    std::int64_t score = 0;
    char trouble[200]{};  // Why it stalled or could not be played; empty when all went well.
};

// Plays the trials on `jobs` worker processes, since a process holds one game, and reports each as it ends.
// `levelFile` is played in place of the built-in file unless it is empty. Throws when a worker is lost.
void runTrials(const std::vector<Trial>& trials, int jobs, const std::string& levelFile,
               const std::function<void(const Trial&)>& report);

}  // namespace tarnwick
