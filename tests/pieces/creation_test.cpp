/*
 * Checks what a finished line leaves behind in the cell it was completed from. The cases build a
 * board with one piece missing from a line, drag that piece into the root and look at the board
 * before anything falls. The same shapes serve again with characters and merge objects, which take
 * the place of the special.
 */
#include <gtest/gtest.h>

#include "pieces/held_board.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr Cell root{3, 3};

// Red pieces that line up through the root once the one at `from` is dragged there.
struct Shape {
    const char* name;
    bool hexagonal;
    Cell from;
    std::vector<Cell> line;
    // Empty when the line leaves nothing; otherwise the first entry is the special expected in the
    // root.
    Kinds leaves;
};

// The root starts with a blue piece, which the swap sends to the cell the dragged piece came from.
// The dragged piece has its own code so that it can differ from the rest, as the climber does in a
// red line.
Placed pieces(const Shape& shape, const std::string& dragged, const std::string& others) {
    Placed placed{{root, "b"}, {shape.from, dragged}};
    for (const Cell at : shape.line) placed.emplace_back(at, others);
    return placed;
}

// Plays the swap, and stops before anything can cascade.
void lineUp(Level& level, Cell from) {
    // With gravity off the cleared cells stay empty, so the tests can tell them from the root and
    // no refill forms a new line.
    for (PieceDefinition* kind : level.gm().pieceTypes) kind->allowGravity = false;
    level.startSwap(from, root);
    level.wait(1.2f);
}

const Shape rowOfThree{"row of three", false, {3, 4}, {{2, 3}, {4, 3}}, {}};
const Shape rowOfFour{"row of four", false, {3, 4}, {{1, 3}, {2, 3}, {4, 3}}, {Kind::VerticalStripe}};
const Shape rowOfSix{"row of six", false, {3, 4}, {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {6, 3}}, {Kind::ColourBall}};

TEST(Creation, EachShapeOfLineLeavesItsSpecialInTheRoot) {
    using enum Kind;
    // In the crossing shapes the longer arm decides: cells 1, 2, 3 and 4 of the row with three in
    // the column leave a bomb, but with cell 5 added the row of five leaves a colour ball. On a
    // hexagonal board a diagonal climbs one row every two columns, as in {1,2}, {2,2}, {3,3},
    // {4,3}, {5,4}.
    const std::vector<Shape> shapes{
        rowOfThree,
        rowOfFour,
        {"column of four", false, {2, 3}, {{3, 1}, {3, 2}, {3, 4}}, {HorizontalStripe}},
        {"L", false, {3, 4}, {{1, 3}, {2, 3}, {3, 1}, {3, 2}}, {Bomb}},
        {"four crossing three", false, {3, 4}, {{1, 3}, {2, 3}, {4, 3}, {3, 1}, {3, 2}}, {Bomb}},
        {"five crossing three", false, {3, 4}, {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {3, 1}, {3, 2}}, {ColourBall}},
        {"hexagonal column of four", true, {2, 3}, {{3, 1}, {3, 2}, {3, 4}}, {HorizontalStripe}},
        {"diagonal of four", true, {3, 4}, {{1, 2}, {2, 2}, {4, 3}}, {VerticalStripe}},
        {"two diagonals", true, {3, 4}, {{2, 2}, {4, 3}, {2, 3}, {4, 2}}, {Bomb}},
        {"diagonal of five", true, {3, 4}, {{1, 2}, {2, 2}, {4, 3}, {5, 4}}, {ColourBall}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Level level({.hexagonal = shape.hexagonal}, boardWith(pieces(shape, "r", "r")));
        lineUp(level, shape.from);

        EXPECT_EQ(level.kind(root), shape.leaves.empty() ? std::nullopt : std::optional(shape.leaves.front()));
        for (const Cell at : shape.line) EXPECT_FALSE(level.kind(at));
    }
}

// A line of six is three in a row before the swap, so it is painted on.
TEST(Creation, ALineOfSixLeavesAColourBall) {
    Level level({}, boardWith({{root, "b"}, {rowOfSix.from, "r"}}));
    // Cells 4, 5 and 6 already form a line. No step runs between the painting and the swap, so the
    // engine has no chance to clear them first.
    for (const Cell at : rowOfSix.line) level.cell(at).piece()->resetMe(*level.gm().pieceTypes[pieceKind::plain], 0);
    lineUp(level, rowOfSix.from);

    EXPECT_EQ(level.kind(root), Kind::ColourBall);
    EXPECT_EQ(level.count(Kind::Blaster), 0);
}

TEST(Creation, ACharacterAtTheRootIsCollectedAndLeavesNoSpecial) {
    Level level({.characters = 1}, boardWith(pieces(rowOfFour, "rC", "r")));
    lineUp(level, rowOfFour.from);

    EXPECT_EQ(level.referee().charsCollected, 1);
    EXPECT_FALSE(level.kind(root));
}

TEST(Creation, AMergeObjectMovesOnAStageInPlaceOfMakingASpecial) {
    Level level({.merges = 3}, boardWith(pieces(rowOfFour, "g", "g")));
    lineUp(level, rowOfFour.from);
    EXPECT_EQ(level.kind(root), Kind::Plain);
    EXPECT_EQ(level.colour(root), colourSlot::mergeSecondStage);
    EXPECT_EQ(level.referee().MergesCollected, 0);
}

TEST(Creation, ALineOfSecondStageMergeObjectsIsCollected) {
    Level level({.merges = 3}, boardWith({}));
    for (const Cell at : {rowOfThree.from, rowOfThree.line[0], rowOfThree.line[1]})
        level.cell(at).piece()->resetMe(*level.gm().pieceTypes[pieceKind::plain], colourSlot::mergeSecondStage);
    lineUp(level, rowOfThree.from);

    EXPECT_EQ(level.referee().MergesCollected, 1);
    EXPECT_FALSE(level.kind(root));
}

TEST(Creation, TheSpecialIsMadeOfTheRootPieceAndNotOfATreasureThatTakesItsCell) {
    Placed placed = pieces(rowOfFour, "r", "r");
    placed.emplace_back(Cell{3, 2}, "T");
    Level level({}, boardWith(placed));
    // lineUp is not used here because its wait would run past the moment between the claim of the
    // line and the making of the special.
    for (PieceDefinition* kind : level.gm().pieceTypes) kind->allowGravity = false;
    level.startSwap(rowOfFour.from, root);
    level.until([&] { return level.gm().currentCombo > 0; }, "the claim");
    // Swaps the claimed root piece with the treasure below it, so the stripe must appear at {3,2},
    // where its piece went.
    level.gm().mergePieces(root, {3, 2}, true);
    level.wait(0.4f);

    EXPECT_EQ(level.kind(root), Kind::Treasure);
    EXPECT_EQ(level.kind({3, 2}), Kind::VerticalStripe);
}

}  // namespace
}  // namespace tarnwick
