/*
 * Plays the map and nearly finished levels with random taps and fails if the game ends up where
 * nothing can be done. Each round makes five hasty moves, lets the game settle for 12 seconds and
 * then asks whether it is stuck. One seed drives both the game and the player's dice, and the
 * trail of taps is printed with a failure, so that a run can be followed again.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/panel_tracker.h"
#include "rules/engine/piece_tracker.h"
#include "shell/map/level_map.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

// Taps whatever is on the screen, often before the last tap has acted, and now and then presses the back key.
class RestlessPlayer {
public:
    RestlessPlayer(Game& game, unsigned seed) : game_(game), dice_(seed) {}

    // A failed ASSERT leaves only this function, so the calling test goes on with its next seed.
    void play(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < 5; ++i) ASSERT_NO_THROW(fidget()) << trail_;
            game_.wait(12);
            ASSERT_FALSE(isStuck()) << trail_;
        }
    }

private:
    std::size_t roll(std::size_t sides) { return dice_() % sides; }

    // Pieces and panels of the board do not count as buttons, so a screen that offers nothing else
    // is taken as stuck.
    std::vector<Object*> buttons() {
        std::vector<Object*> found = game_.tappable();
        std::erase_if(found, [](const Object* each) {
            return each->name == "ExtiYes" || each->get<PieceTracker>() || each->get<PanelTracker>();
        });
        return found;
    }

    void fidget() {
        constexpr float pauses[]{0, 0.1f, 0.2f, 0.4f, 0.4f, 1, 1, 3};
        const std::vector<Object*> choices = buttons();
        // The empty case must be tested first, since roll(0) would divide by zero. Otherwise one
        // move in twelve is the back key.
        const Object* button = choices.empty() || roll(12) == 0 ? nullptr : choices[roll(choices.size())];
        const float pause = pauses[roll(std::size(pauses))];
        // Noted before the tap, so that a tap that throws is already on the trail.
        trail_ += fmt::format("{} {}, ", button ? button->name : "back", pause);
        if (button)
            game_.tap(*button);
        else
            game_.key(Key::Back);
        game_.wait(pause);
    }

    // At rest, either a popup is up or the scene behind it can be played.
    bool isStuck() {
        if (buttons().empty()) game_.wait(5);  // A page may be on its way in.
        if (buttons().empty()) return true;
        // The map is in front. It is stuck if its settings button cannot be tapped or its
        // controller is off or paused.
        if (game_.canTap("SpinWheelBtn"))
            return !game_.canTap("Setting_Btn") || !LController::isEnabled || LController::lcpause ||
                   WinningConditions::Maxlevelplayed;
        if (game_.canTap("loly_pwr") && !game_.canTap("skip")) {
            // The clock may have only just run out.
            if (WinningConditions::obj->isGameOver) game_.wait(30);
            // Asked again because a page may have covered the level during the wait, and then the
            // player has something to answer.
            return game_.canTap("loly_pwr") && (GameManager::gamePaused || WinningConditions::obj->isGameOver);
        }
        return false;
    }

    Game& game_;
    std::mt19937 dice_;
    std::string trail_;
};

int coinsFor(unsigned seed) {
    return seed % 2 == 0 ? 0 : 2000;
}

TEST(RestlessPlayer, CannotJamTheMap) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Game game({}, seed);
        // Gives 1, 9 or 17 unlocked levels. Coins go by odd and even seeds, so twelve seeds meet
        // each of the six pairings twice.
        prefs().setInt(StoreManager::levelsUnlockedStr, 1 + static_cast<int>(seed % 3) * 8);
        game.openMap();
        StoreManager::SaveCoins(coinsFor(seed));
        RestlessPlayer(game, seed).play(15);
    }
}

TEST(RestlessPlayer, CannotJamALevelThatIsRunningOut) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const bool timed = seed % 3 == 0;
        Level level({.moves = timed ? 50 : 1,
                     .seconds = timed ? 6 : 0,
                     .seed = seed,
                     .beforeLaunch = [] { prefs().setInt(StoreManager::levelsUnlockedStr, 41); },
                     .beforeStart = [=] { StoreManager::SaveCoins(coinsFor(seed)); }},
                    oneLineBoard);
        // Meant to spend the only move of an untimed level, so that the taps fall while it is
        // ending.
        level.startSwap({2, 1}, {2, 0});
        RestlessPlayer(level, seed).play(4);
    }
}

}  // namespace
}  // namespace tarnwick
