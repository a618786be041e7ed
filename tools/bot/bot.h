#pragma once

#include <limits>
#include <random>

#include "bot/forecast.h"
#include "driver/driver.h"

namespace tarnwick {

// For a minute of game time the level neither accepted a move nor ended.
class StallError : public DriverError {
public:
    using DriverError::DriverError;
};

// Plays the level that is up, through the pointer, for its goals. It sees only what a player sees, thinks for two
// seconds a move when there is a clock (a casual player three), clicks any help away, and uses no power, no booster
// and no continue. A casual player's whims follow from `seed`, so that a run can be played again.
class Bot {
public:
    explicit Bot(Driver& driver, bot::Player player = bot::Player::Expert, unsigned seed = 1)
        : driver_(driver), player_(player), whim_(seed) {}

    // Makes so many moves, and waits for the last to settle; fewer when the level ends or an offer comes first.
    // Throws StallError.
    void play(int moveLimit = std::numeric_limits<int>::max());
    // Waits until the end of the level has been played out. Returns at once at an offer. Throws StallError.
    void watchEnd();

    int moves() const { return moves_; }
    int reshuffles() const { return reshuffles_; }

private:
    void step();
    void pass(float duration);
    bool awaitTurn();
    bool dismissHelp();
    void makeMove();

    Driver& driver_;
    bot::Player player_;
    std::mt19937 whim_;
    int moves_ = 0;
    int reshuffles_ = 0;
    bool shuffling_ = false;
    double lastProgress_ = 0;
};

}  // namespace tarnwick
