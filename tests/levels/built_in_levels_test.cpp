#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>
#include <set>

#include "bot/bot.h"
#include "driver/start_level.h"
#include "level/mascots.h"
#include "platform/host/app.h"
#include "platform/time/clock.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_document.h"
#include "rules/engine/panel_rules.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"
#include "support/drawn_area.h"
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

// A jar is collected on the lowest cell of its column, and waits on the cell above it for that cell's fruit to go.
// The jar is in no line, so only a line across the bottom of the column frees it; and a jar that stops above a hole,
// with its cell far below, shows the player no way home at all.
TEST(BuiltInLevels, GiveEveryJarAWayHome) {
    const LevelDocument document(app::readAsset("levels/zeviraruv.xml"));
    for (const int level : everyLevel()) {
        LevelVO record;
        document.readAttributes(level, record);
        if (record.treasuresCount == 0 || LevelDocument::isHexagonal(level)) continue;
        const BoardColumns board = document.readBoard(record).columns;
        const int width = record.bwidth, height = record.bheight;
        // Counted from the bottom, as the board counts its cells.
        const auto panel = [&](int x, int y) { return board.panels[(height - 1 - y) * width + x]; };
        // Frost, locks, rocks and ice hold fruit once they break.
        const auto holdsFruit = [&](int x, int y) {
            const int kind = panel(x, y);
            return kind != panelKind::empty && kind != panelKind::portalA && kind != panelKind::portalB;
        };
        for (int x = 0; x < width; ++x) {
            int home = 0;
            while (home + 1 < height && panel(x, home) == panelKind::empty) ++home;
            if (!holdsFruit(x, home)) continue;
            int above = home + 1;
            while (above < height && panel(x, above) == panelKind::empty) ++above;
            EXPECT_FALSE(above > home + 1 && above < height)
                << "level " << level << ": a jar in column " << x << " stops on a ledge over its cell";
            int left = x, right = x;
            while (left > 0 && holdsFruit(left - 1, home)) --left;
            while (right + 1 < width && holdsFruit(right + 1, home)) ++right;
            EXPECT_GE(right - left + 1, 3)
                << "level " << level << ": no line can free a jar over (" << x << "," << home << ")";
        }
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

// What the board shows of itself and of its goals: the tile of each cell that is not a hole, and the arrows under the
// cells that treasures leave by.
std::vector<Bounds> boardMarks() {
    std::vector<Bounds> marks;
    const GameManager& gm = *GameManager::mee;
    for (int x = 0; x < gm.boardWidth; ++x)
        for (int y = 0; y < gm.boardHeight; ++y)
            if (const BoardPanel& panel = *gm.cell(x, y).panel; !dynamic_cast<const EmptyPanel*>(panel.pnd))
                if (const Ref<Object>& tile = panel.defaultPanel; tile && tile->isShown())
                    marks.push_back(drawnArea(*tile, true));
    for (const auto& arrow : WinningConditions::obj->TreasureArrowHolder->ownedChildren())
        marks.push_back(drawnArea(*arrow));
    return marks;
}

// The booster buttons along the bottom of the screen.
std::vector<Bounds> boosterButtons() {
    std::vector<Bounds> buttons;
    for (const auto& button : findObject("Powers")->ownedChildren())
        if (button->isShown()) buttons.push_back(drawnArea(*button));
    return buttons;
}

// All that the captive's bubble covers while she calls for help once, at its largest as it pops up too.
Bounds bubbleOverACall(Game& game) {
    const Object& bubble = *findObject("Captive")->find("bubble");
    Vec2 least{1e9f}, most{-1e9f};
    for (int step = 0; step < 5 * stepsPerSecond; ++step) {
        game.step();
        if (bubble.opacity == 0) continue;
        const Bounds drawn = drawnArea(bubble);
        least = glm::min(least, drawn.min());
        most = glm::max(most, drawn.max());
    }
    return {(least + most) / 2.f, most - least};
}

int overlapsWith(const Bounds& drawn, const std::vector<Bounds>& others) {
    return static_cast<int>(std::ranges::count_if(others, [&](const Bounds& other) { return drawn.overlaps(other); }));
}

// As they stand when the level opens; a jump takes the monkey behind the board. The captive's bubble, as she calls
// for help, keeps clear of the board and of the booster buttons too.
TEST_P(BuiltInLevel, ItsCharactersStandClearOfTheBoardAndItsArrows) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {540, 1260}, {720, 1280}}) {
        SCOPED_TRACE(testing::Message() << "at " << width << "x" << height);
        Game game({.width = width, .height = height, .network = NetworkMode::Off});
        turnOffHelp(game);
        startLevel(game, GetParam());
        std::vector<const Object*> characters{&monkeyAnims::obj->object()};
        for (const auto& pet : findObject("Pets")->ownedChildren()) characters.push_back(pet.get());
        for (const char* name : {"Captive", "Guard"})
            if (const Object* found = findObject(name)) characters.push_back(found);
        const std::vector<Bounds> marks = boardMarks();
        for (const Object* character : characters)
            EXPECT_EQ(overlapsWith(drawnArea(*character), marks), 0) << character->name << " stands on the board";
        if (!findObject("Captive")) continue;
        const Bounds bubble = bubbleOverACall(game);
        ASSERT_GT(bubble.size.x, 0) << "the captive never calls for help";
        EXPECT_EQ(overlapsWith(bubble, marks), 0) << "her bubble covers the board";
        EXPECT_EQ(overlapsWith(bubble, boosterButtons()), 0) << "her bubble covers a booster button";
    }
}

INSTANTIATE_TEST_SUITE_P(, BuiltInLevel, testing::ValuesIn(everyLevel()), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
