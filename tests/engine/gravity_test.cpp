/*
 * Each test sets up a small board, opens gaps in it and checks which pieces fill them or how the
 * gaps are counted. Pieces are compared as handles taken before the gap opens, so a match means
 * that the very same piece moved, not one of equal colour. Rows are written top first while y
 * counts from the bottom, so the last string is y 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/engine/game_manager/game_manager.h"
#include "support/level.h"

namespace tarnwick {
namespace {

const std::vector<std::string> board{"r r g r b",  //
                                     ". . . . .",  //
                                     ". . . . .",  //
                                     ". . . . .",  //
                                     ". . . . ."};

void untilFilled(Level& level, Cell cell) {
    level.until([&] { return level.cell(cell).isFilled(); }, "the refill", 5);
}

TEST(Gravity, AGapTakesThePieceUpTheSlopeAndTheEdgeANewOne) {
    const std::pair<Gravity, Cell> sources[]{
        {Gravity::DOWN, {2, 3}}, {Gravity::UP, {2, 1}}, {Gravity::LEFT, {3, 2}}, {Gravity::RIGHT, {1, 2}}};
    for (const auto& [gravity, source] : sources) {
        Level level({}, board);
        level.gm().currentGravity = gravity;
        const auto expected = level.cell(source).piece();
        level.cell({2, 2}).forceDestroyBox();
        untilFilled(level, {2, 2});
        EXPECT_EQ(level.cell({2, 2}).piece(), expected);
        level.settle();
        // The source cell was emptied by its own move, so a full board shows that a new piece came
        // in behind it.
        EXPECT_TRUE(std::ranges::all_of(level.gm().board, &Board::isFilled));
    }
}

TEST(Gravity, HexagonsFallSidewaysAlongBothDiagonals) {
    Level level({.hexagonal = true}, board);
    level.gm().currentGravity = Gravity::LEFT;
    Board& gap = level.cell({2, 2});
    int fromAbove = 0, fromBelow = 0;
    for (int i = 0; i < 12; ++i) {
        // Both neighbours are read afresh each round, once settle has ended the last refill. They
        // are two different pieces, so a round adds to at most one tally, and a sum of 12 leaves
        // no round for another source.
        const auto above = gap.topRight->piece(), below = gap.bottomRight->piece();
        gap.piece()->destroy();
        untilFilled(level, gap.arrayRef);
        fromAbove += gap.piece() == above;
        fromBelow += gap.piece() == below;
        level.settle();
    }
    EXPECT_GT(fromAbove, 0);
    EXPECT_GT(fromBelow, 0);
    EXPECT_EQ(fromAbove + fromBelow, 12);
}

TEST(Gravity, InAppearModeAPieceGrowsInPlaceAndItsLineIsFound) {
    Level level({}, {"g g b g", "y o p b", "r b r y"});
    level.gm().newPieceMode = NewPieceMethod::Appear;
    // With one colour left the new piece must be r, which joins the r on either side into a line
    // of 3.
    level.gm().NumOfActiveType = 1;
    const auto above = level.cell({1, 1}).piece();
    level.cell({1, 0}).forceDestroyBox();
    untilFilled(level, {1, 0});
    EXPECT_EQ(level.cell({1, 1}).piece(), above);
    EXPECT_LT(level.cell({1, 0}).piece()->thisPiece->localScale.x, 0.5f);
    level.until([&] { return level.gm().matchCount[0] == 3; }, "the line", 3);
}

TEST(Gravity, NoPieceIsLeftHangingInAStackOfHoles) {
    Level level({}, {"r r g r", ". . . .", "_ . . .", "_ . . .", "_ . . .", ". . . ."});
    // Holes at y 1 to 3 part this cell from the pieces at y 4 and 5, so its refill has to cross
    // them without stopping in one.
    level.cell({0, 0}).forceDestroyBox();
    level.settle();
    EXPECT_TRUE(level.cell({0, 0}).isFilled());
    for (const int y : {1, 2, 3}) EXPECT_FALSE(level.cell({0, y}).isFilled()) << y;
}

TEST(Gravity, APortalThatLeadsBackAboveItsOwnEntranceTakesNothing) {
    Level level({}, {"B r r g r", ". . . . .", ". . . . .", "A . . . ."});
    // This piece lies between the gap at y 2 and the A cell at y 0, and must not pass through A to
    // B at the top.
    const auto lowest = level.cell({0, 1}).piece();
    level.cell({0, 2}).forceDestroyBox();
    level.wait(2);
    level.settle();
    EXPECT_EQ(level.cell({0, 1}).piece(), lowest);
}

TEST(Gravity, CountsTheGapsDownTheSlope) {
    Level level({}, {"r r g r", ". . . .", ". . . .", ". R . .", ". . . ."});
    for (const Cell gap : {Cell{0, 0}, {0, 2}, {0, 3}, {1, 0}, {1, 2}}) level.cell(gap).piece()->removePiece();
    const GameManager& gm = level.gm();
    // Column 0 has gaps at y 0, 2 and 3, which makes 3 in all, but only the 2 next to the start
    // lie before the piece at y 1.
    EXPECT_EQ(gm.countUnfilled({0, 4}, false), 3);
    EXPECT_EQ(gm.countUnfilled({0, 4}, true), 1);
    EXPECT_EQ(gm.emptyBoxesBeyond({0, 4}), 2);
    EXPECT_EQ(gm.countBlockedUnfilled({1, 4}, false), 1);
    EXPECT_EQ(gm.countBlockedUnfilled({1, 1}, false), 0);
}

}  // namespace
}  // namespace tarnwick
