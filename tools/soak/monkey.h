#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>

#include "driver/driver.h"
#include "soak/coverage.h"
#include "soak/savings.h"

namespace tarnwick {

// One player's whole history on one data folder: the seed decides how far on and how rich they begin, and all that they
// then do. They tap, drag, play, press back and change the clock with no plan, and launch the game again whenever they
// have quit it. After every step the stored savings are audited. Whatever goes wrong throws DriverError.
class Monkey {
public:
    Monkey(unsigned seed, std::string dataFolder, Coverage& coverage);

    // A minute or two of mischief, and then the proof that the game can still be played.
    void bout();
    // The last things done, oldest first.
    std::string trail() const;
    Driver& driver() { return *driver_; }

    bool draws = false;
    // Hears of the savings at launch and after each step that changes them or the level.
    std::function<void(const Savings&, int level)> onSaved;

private:
    int roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
    Vec2 anywhere();
    void note(const std::string& deed);

    void launch();
    void inventPast();
    void audit();

    void fidget();
    void tapButton();
    void tapButtonTwice();
    void tapButtonThenBack();
    void tapAnywhere();
    void dragAnywhere();
    void pressBack();
    void callFromHost();
    void changeClock();
    void swapWell();
    void swapBlindly();
    void playOn();
    Object* chooseButton();

    std::mt19937 dice_;
    Settings settings_;
    Coverage& coverage_;
    UtcTime now_ = DriverOptions{}.now;
    std::unique_ptr<Driver> driver_;
    std::deque<std::string> trail_;
    std::map<std::string, int> wear_;  // Taps on each button.
    Savings savings_;
    int level_ = 0;
};

}  // namespace tarnwick
