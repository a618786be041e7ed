#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "bot/bot.h"
#include "driver/start_level.h"
#include "platform/host/app.h"
#include "rules/engine/level/level_document.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"
#include "support/game.h"

namespace tarnwick {
namespace {

std::vector<int> everyLevel() {
    std::vector<int> levels(105 + 20);
    std::iota(levels.begin(), levels.begin() + 105, 1);
    std::iota(levels.begin() + 105, levels.end(), 1000);
    return levels;
}

TEST(BuiltInLevels, AllLoadAndNoTwoBoardsAreAlike) {
    const LevelDocument document(app::readAsset("levels/zeviraruv.xml"));
    ASSERT_EQ(document.mapLevels() + document.challengeLevels(), std::ssize(everyLevel()));

    std::set<std::tuple<int, std::vector<int>, std::vector<int>>> boards;
    for (const int level : everyLevel()) {
        LevelVO record;
        document.readAttributes(level, record);
        const BoardColumns board = document.readBoard(record).columns;
        EXPECT_TRUE(boards.emplace(record.bwidth, board.panels, board.pieces).second) << "level " << level;
    }
}

class BuiltInLevel : public testing::TestWithParam<int> {};

TEST_P(BuiltInLevel, FitsTheGoalPanelAndIsWonByTheBot) {
    constexpr unsigned mostSeeds = 20;
    for (unsigned seed = 1; seed <= mostSeeds; ++seed) {
        Game game({.network = NetworkMode::Off}, seed);
        turnOffHelp(game);
        startLevel(game, GetParam());
        ASSERT_LE(objectGoals(*WinningConditions::obj).size(), 5u);
        Bot bot(game);
        bot.play();
        bot.watchEnd();
        if (WinningConditions::obj->isWon()) return;
    }
    FAIL() << "lost with each of " << mostSeeds << " seeds";
}

INSTANTIATE_TEST_SUITE_P(, BuiltInLevel, testing::ValuesIn(everyLevel()), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
