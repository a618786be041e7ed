/*
 * Taps random map buttons at random moments and checks after each flurry that popups, tint and map
 * scrolling agree. The seed fixes both the stored progress and the sequence of taps, so a failing
 * run can be repeated. buttonsOfTheMap narrows the choice to the two name lists, and openPopups
 * reads the result from the close buttons. A game is kept for all of its flurries, so a popup left
 * open is where the next flurry begins.
 */
#include <algorithm>
#include <array>
#include <random>

#include "map_game.h"
#include "platform/scene/collider.h"

namespace tarnwick {
namespace {

constexpr std::array closeButtons{"TR_Close",       "BPClose",    "LS_PUR_Close",  "LivesClose", "FreeDownloadClose",
                                  "ChallengeClose", "Spin_Close", "Setting_Close", "About_Close"};

// How the names begin of the other buttons that neither leave the map nor lay an online page or the help over it.
constexpr std::array otherButtons{"Level",       "DCLevel", "Plus",           "BOOSTER_BUY", "CoinsPlus", "LivesButton",
                                  "RefillLives", "Spin",    "DailyChallenge", "Setting_Btn", "About_Btn", "Moregames"};

// The popups that are up, by the names of their close buttons.
std::vector<std::string> openPopups() {
    std::vector<std::string> open;
    for (const char* name : closeButtons) {
        const Object* button = findObject(name);
        // Finding the button is not enough, since it can exist while its popup is closed; its
        // collider must also have a width that can be hit.
        if (button && button->get<Collider>()->bounds().size.x > 0.1f) open.emplace_back(name);
    }
    return open;
}

std::vector<Object*> buttonsOfTheMap(Game& game) {
    std::vector<Object*> buttons = game.tappable();
    std::erase_if(buttons, [](const Object* button) {
        // Names match by their beginning, so "Level" takes in the button of every level and "Spin"
        // both the wheel's button and its close button.
        const auto names = [button](const char* start) { return button->name.starts_with(start); };
        return std::ranges::none_of(closeButtons, names) && std::ranges::none_of(otherButtons, names);
    });
    return buttons;
}

TEST(MapPopups, HoweverFastThePlayerTapsOneIsOpenAtMostAndTheTintAndDragAgree) {
    for (unsigned seed = 0; seed < 8; ++seed) {
        // Even seeds start with 0 lives and odd ones with 3, while coins go round 0, 60 and 120:
        // seed 5 has 3 lives and 120 coins.
        MapGame game({{unlockedKey, 15}, {livesKey, seed % 2 * 3}, {coinsKey, seed % 3 * 60}}, seed);
        game.untilScene("LevelSelection");
        std::mt19937 random(seed);
        for (int flurry = 0; flurry < 30; ++flurry) {
            std::string taps;
            for (int tap = 0; tap < 5; ++tap) {
                // About three pauses in four last at most 19 steps, so that taps land while popups
                // are still moving; the others last up to 79.
                const unsigned pause = random() % 4 == 0 ? random() % 80 : random() % 20;
                for (unsigned step = 0; step < pause; ++step) game.step();
                // Listed anew before each tap, because the tap before may have changed what can be
                // reached.
                const std::vector<Object*> buttons = buttonsOfTheMap(game);
                taps += " +" + std::to_string(pause);
                // With nothing to tap, the modulo below would divide by zero. The pause has been
                // noted already, so the trace stays complete.
                if (buttons.empty()) continue;
                const Object& button = *buttons[random() % buttons.size()];
                taps += " " + button.name;
                game.tap(button);
            }
            // Eight seconds let every motion end, so the checks see a state at rest.
            game.wait(8);

            const std::vector<std::string> open = openPopups();
            SCOPED_TRACE("seed " + std::to_string(seed) + ":" + taps + " leaves " + testing::PrintToString(open));
            const bool covered = !open.empty();
            ASSERT_LE(open.size(), 1u);
            ASSERT_EQ(TargetBoard::obj->BlackImage->isShown(), covered);
            // Either flag alone holds the map, so both must be clear when no popup is up.
            ASSERT_EQ(!LController::isEnabled || LController::lcpause, covered);
            // The player must have a way on: the close button of the open popup, or the settings
            // button on a free map.
            ASSERT_TRUE(game.canTap(covered ? open.front() : "Setting_Btn"));
        }
    }
}

}  // namespace
}  // namespace tarnwick
