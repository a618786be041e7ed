#pragma once

#include <array>
#include <string>

namespace tarnwick {

class Preferences;

// What a player would mind losing, as it is stored. Plain data, so that it can be sent down a pipe.
struct Savings {
    int coins = 0;
    int owed = 0;  // Won, but not yet shown.
    int lives = 0;
    int spins = 0;
    int unlockedLevel = 0;
    int unlockedChallenge = 0;
    std::array<int, 8> powers{};
    std::array<int, 3> boosters{};
    std::array<char, 128> stars{};

    static Savings of(const Preferences& stored);

    bool operator==(const Savings&) const = default;
    std::string describe() const;

    // Throws DriverError unless the values agree with one another.
    void check() const;
    // The same, and unless one step on `level` could have led here with every payment and its goods saved together.
    void checkFollows(const Savings& before, int level) const;
};

}  // namespace tarnwick
