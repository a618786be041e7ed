/*
 * Lets the bot play whole levels to their end, for both kinds of player and on squares and
 * hexagons. Over a few seeds a goal must be won at least once with generous limits and lost at
 * least once with tight ones; wins() builds the level and reports the result. Two further tests
 * check that the bot gets through tutorials and help pages, and that it throws StallError when
 * play is held up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "bot/bot.h"
#include "driver/start_level.h"
#include "presentation/modal_stack.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {
namespace {

struct Goal {
    const char* name;
    LevelRules rules;
    const char* row = ". . . . . . .";  // The third from the bottom.
};

const Goal goals[]{
    {"Score", {.score = "2000"}},
    {"Clock", {.score = "1500", .seconds = 200}},
    {"Colours", {.score = "9000X", .collect = "15_15"}},
    {"Shades", {.score = "9000X"}, "S S2 S S3 S S2 S"},
    {"Blockers", {.score = "9000X"}, ". R3 . F3 . L2 ."},
    {"Treasures", {.score = "9000X", .treasures = "2_2"}, ". . . T . . ."},
    {"Merges", {.score = "9000X", .merges = 1}},
    {"Climbers", {.score = "9000X", .characters = 3}, ". . . C . . ."},
    {"Keys", {.score = "9000X"}, ". I3 . . . I3 ."},
    {"Creature", {.score = "9000X", .collect = "50_50", .guarded = true}},
    {"TimerBombs", {.score = "2000"}, ". !9 . . . !9 ."},
};

// More can be asked for, to hunt for stalls.
unsigned seedCount() {
    // A value that is not a number makes std::stoul throw, and 0 plays no seed, so that both
    // closing checks fail.
    const char* asked = std::getenv("TARNWICK_SEEDS");
    return asked ? std::stoul(asked) : 3;
}

// Plays to the result page, giving up at an offer.
bool wins(const LevelRules& rules, const std::string& row, bot::Player player) {
    std::vector<std::string> rows(8, ". . . . . . .");
    rows[5] = row;
    Level level(rules, rows);
    Bot bot(level, player, rules.seed);
    bot.play();
    // An offer can stop play before the end has begun; turning it down lets the end run to its
    // page.
    if (!level.referee().endHasBegun()) level.click("endgame");
    bot.watchEnd();
    EXPECT_EQ(level.gm().gameState, GameState::GameOver);
    return level.referee().isWon();
}

class WholeLevels : public testing::TestWithParam<std::tuple<Goal, bool, bot::Player>> {};

TEST_P(WholeLevels, AreWonGivenEnoughAndLostGivenTooLittle) {
    const auto& [goal, hexagonal, player] = GetParam();
    int generousWins = 0, meanLosses = 0;
    for (unsigned seed = 1; seed <= seedCount(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        LevelRules rules = goal.rules;
        rules.colours = hexagonal ? 6 : 5;
        rules.hexagonal = hexagonal;
        rules.seed = seed;
        rules.moves = 70;
        // A stall is thrown as an exception, so it fails the check for this seed, but the others
        // are still played.
        EXPECT_NO_THROW(generousWins += wins(rules, goal.row, player));

        // Only one limit is tightened: a bomb's 9 becomes 1, the clock's 200 seconds become 4, and
        // any other goal gets 1 move in place of 70.
        std::string row = goal.row;
        if (row.find('!') != std::string::npos)
            std::ranges::replace(row, '9', '1');
        else if (rules.seconds > 0)
            rules.seconds = 4;
        else
            rules.moves = 1;
        EXPECT_NO_THROW(meanLosses += !wins(rules, row, player));
    }
    EXPECT_GT(generousWins, 0);
    EXPECT_GT(meanLosses, 0);
}

// 11 goals, 2 shapes and 2 players make 44 tests, with names such as ScoreOnHexagonsCasually.
INSTANTIATE_TEST_SUITE_P(EveryGoal, WholeLevels,
                         testing::Combine(testing::ValuesIn(goals), testing::Bool(),
                                          testing::Values(bot::Player::Expert, bot::Player::Casual)),
                         [](const auto& each) {
                             return std::string(std::get<Goal>(each.param).name) +
                                    (std::get<bool>(each.param) ? "OnHexagons" : "OnSquares") +
                                    (std::get<bot::Player>(each.param) == bot::Player::Casual ? "Casually" : "");
                         });

TEST(Bot, GetsPastTutorialStepsAndHelpPages) {
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 22, 105}) {
        Game game;
        startLevel(game, number);
        EXPECT_NO_THROW(Bot(game).play()) << "level " << number;
    }
}

TEST(Bot, ReportsALevelThatNeverTakesAMove) {
    Level level{"r r g r", ". . . ."};
    Modal hold{"a hold", {.pausesPlay = true}};
    hold.open();
    EXPECT_THROW(Bot(level).play(), StallError);
}

}  // namespace
}  // namespace tarnwick
