/*
 * Checks where cells lie and which ones touch, on square and hexagonal boards of 7 by 7, and the
 * lines of the drawn guide. Positions are measured from the middle of the board, so on squares the
 * centre cell {3, 3} is at the origin.
 */
#include <gmock/gmock.h>

#include "rules/engine/display/visualized_grid.h"
#include "rules/engine/game_manager/game_manager.h"
#include "support/level.h"

namespace tarnwick {
namespace {

using enum BoardDirection;
using testing::ElementsAre;

const std::vector<std::string> openBoard(7, ". . . . . . .");

// Keeps the order, so ElementsAre checks that as well as the cells.
std::vector<Cell> placesOf(const std::vector<Board*>& cells) {
    std::vector<Cell> places;
    for (const Board* cell : cells) places.push_back(cell->arrayRef);
    return places;
}

TEST(Geometry, SquareCellsHaveFourNeighboursAndSquareRings) {
    Level level({.waitForPlay = false}, openBoard);
    GameManager& gm = level.gm();
    EXPECT_EQ(level.cell({0, 0}).localPos, Vec3(-3, -3, 0) * gm.size);
    EXPECT_THAT(placesOf(level.cell({0, 0}).allNeighbourBoards), ElementsAre(Cell{0, 1}, Cell{1, 0}));
    EXPECT_THAT(placesOf(level.cell({2, 1}).getAllBoardInDirection(Left)), ElementsAre(Cell{1, 1}, Cell{0, 1}));
    EXPECT_TRUE(level.cell({3, 3}).getAllBoardInDirection(TopLeft).empty());
    EXPECT_EQ(level.cell({3, 3}).getBoardFromDirection(Top, 0), &level.cell({3, 4}));
    // Distance 0 is the next cell, so 4 asks for row 8, beyond the top row 6.
    EXPECT_EQ(level.cell({3, 3}).getBoardFromDirection(Top, 4), nullptr);
    // Only the ring is returned: 5 by 5 cells less the inner 3 by 3.
    EXPECT_EQ(gm.getBoardsFromDistance({3, 3}, 2).size(), 16u);
    EXPECT_THAT(placesOf(gm.getBoardsFromDistance({0, 0}, 0, 1)),
                ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}));
}

TEST(Geometry, HexagonLinksPositionsAndDistancesAgree) {
    Level level({.hexagonal = true, .waitForPlay = false}, openBoard);
    GameManager& gm = level.gm();
    EXPECT_EQ(level.cell({2, 3}).topRight, &level.cell({3, 4}));
    EXPECT_EQ(level.cell({3, 3}).bottomLeft, &level.cell({2, 2}));
    // A full hexagonal ring at distance 2 has 6 * 2 cells.
    EXPECT_EQ(gm.getBoardsFromDistance({3, 3}, 2).size(), 12u);
    // All 49 * 49 pairs are tried, a cell with itself too, which must not count as touching.
    for (const Board& a : gm.board) {
        for (const Board& b : gm.board) {
            const Vec3 apart = a.localPos - b.localPos;
            const bool touching = std::abs(std::hypot(apart.x, apart.y) - gm.size) < 0.02f;
            ASSERT_EQ(a.isNeighbourOf(b), touching);
            ASSERT_EQ(gm.boardRadiusDistance(a.arrayRef, b.arrayRef) == 1, touching);
        }
    }
}

TEST(Geometry, TheGuideDrawsWhatTheSwitchesAskFor) {
    Level level({.waitForPlay = false}, openBoard);
    VisualizedGrid& guide = level.gm().object().add<VisualizedGrid>();
    guide.gm = level.gm();
    EXPECT_TRUE(guide.lines().empty());

    level.gm().showCorners = level.gm().showGrid = true;
    // 8 for the corners and 4 sides for each of the 49 cells, 204 in all.
    EXPECT_EQ(guide.lines().size(), 4u * 2 + 49 * 4);
    const float edge = 3.5f * level.gm().size;
    EXPECT_EQ(guide.lines().front().box.min(), Vec2(-edge, -edge));
    EXPECT_EQ(guide.lines().back().box.max(), Vec2(edge, edge));

    const VisualizedGrid::VectorFrame frame = guide.Corners();
    const Vec2 step{level.gm().size};
    const Vec2 centre(level.cell({1, 2}).localPos);
    // The same cell counted from each corner: column 1 is 5 from the right, and row 2 is 4 from
    // the top.
    EXPECT_EQ(frame.CalculatePosFromBottomLeft({1, 2}, step), centre);
    EXPECT_EQ(frame.CalculatePosFromTopLeft({1, 4}, step), centre);
    EXPECT_EQ(frame.CalculatePosFromTopRight({5, 4}, step), centre);
    EXPECT_EQ(frame.CalculatePosFromBottomRight({5, 2}, step), centre);
}

}  // namespace
}  // namespace tarnwick
