/*
 * Checks which cells the special pieces clear, alone, in pairs and through the colour ball, on
 * boards of squares and of hexagons. A test sets pieces on a held board, destroys or swaps them,
 * waits for the blows to end and compares the cleared cells with a picture drawn below. The colour
 * ball works over time and raises a static flag while it sweeps, so its tests also look at the
 * board halfway and check that the flag comes down.
 */
#include <gtest/gtest.h>

#include "pieces/held_board.h"
#include "rules/pieces/bomb_piece.h"
#include "rules/pieces/colour_ball.h"

namespace tarnwick {
namespace {

constexpr Cell centre{3, 3};
// Swaps start here and drop on the centre, so a pattern drawn around the wrong one of the two
// cells would be a row off.
constexpr Cell above{3, 4};
constexpr int red = 0;

// clang-format off
const Picture row        {".......", ".......", ".......", "xxxxxxx", ".......", ".......", "......."};
const Picture column     {"...x...", "...x...", "...x...", "...x...", "...x...", "...x...", "...x..."};
const Picture cross      {"...x...", "...x...", "...x...", "xxxxxxx", "...x...", "...x...", "...x..."};
const Picture square     {".......", ".......", "..xxx..", "..xxx..", "..xxx..", ".......", "......."};
const Picture wideCross  {"..xxx..", "..xxx..", "xxxxxxx", "xxxxxxx", "xxxxxxx", "..xxx..", "..xxx.."};
// Two five by five squares, one around each swapped cell, overlap to 5 columns by 6 rows; only the
// bottom row is left.
const Picture twoSquares {".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."};
// On hexagons the two slanting lines climb or drop one row for every two columns, and they share
// the centre: 7 + 7 - 1 = 13 cells.
const Picture diagonals  {".......", ".......", "xx...xx", "..xxx..", ".xx.xx.", "x.....x", "......."};
// The diagonals with the centre column added, 13 + 6 = 19 cells.
const Picture star       {"...x...", "...x...", "xx.x.xx", "..xxx..", ".xxxxx.", "x..x..x", "...x..."};
const Picture hexagon    {".......", ".......", "...x...", "..xxx..", "..xxx..", ".......", "......."};
// Everything within two steps of either swapped cell. In the centre column that is rows 1 to 5 and
// rows 2 to 6, so 1 to 6 together.
const Picture twoHexagons{"...x...", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "..xxx..", "......."};
// Each column is swept outwards from the drop cell's row, so the side columns keep their cells beside it.
const Picture hexColumns {"..xxx..", "..xxx..", "..xxx..", "...x...", "..xxx..", "..xxx..", "..xxx.."};
const Picture everything(7, "xxxxxxx");
// clang-format on

TEST(Specials, EachClearsItsPatternWhenDestroyed) {
    const struct {
        const char* piece;
        Picture onSquares, onHexagons;
    } cases[]{{"r-", row, diagonals}, {"r|", column, column}, {"r*", square, hexagon}, {"%", everything, everything}};

    for (const auto& each : cases) {
        for (const bool hexagonal : {false, true}) {
            SCOPED_TRACE(std::string(each.piece) + (hexagonal ? " on hexagons" : ""));
            HeldBoard level({.hexagonal = hexagonal}, {{centre, each.piece}});
            level.cell(centre).destroyBox();
            level.wait(1);
            EXPECT_EQ(level.cleared(), hexagonal ? each.onHexagons : each.onSquares);
        }
    }
}

// Both orders are played because the pieces trade places in the swap, while the pattern has to
// stay around the cell where the drag ended.
TEST(Specials, EachPairMergesAroundTheDropCellWhicheverIsDragged) {
    const struct {
        const char *first, *second;
        Picture onSquares, onHexagons;
    } cases[]{
        {"r-", "b-", cross, star},           {"r|", "b|", cross, star},           {"r-", "b|", cross, star},
        {"r*", "b-", wideCross, hexColumns}, {"r*", "b|", wideCross, hexColumns}, {"r*", "b*", twoSquares, twoHexagons},
        {"@", "@", everything, everything},  {"%", "b", everything, everything},  {"%", "b*", everything, everything},
    };
    for (const auto& each : cases) {
        for (const bool hexagonal : {false, true}) {
            for (const auto& [from, to] : {std::pair{each.first, each.second}, {each.second, each.first}}) {
                SCOPED_TRACE(std::string(from) + " onto " + to + (hexagonal ? " on hexagons" : ""));
                HeldBoard level({.hexagonal = hexagonal}, {{above, from}, {centre, to}});
                level.startSwap(above, centre);
                level.wait(3);
                EXPECT_EQ(level.cleared(), hexagonal ? each.onHexagons : each.onSquares);
                // A merge counts as one move, however much it clears.
                EXPECT_EQ(level.gm().moves, 1);
            }
        }
    }
}

TEST(Specials, AStripeSetsOffWhatItMeetsButSparesAColourBall) {
    HeldBoard level({}, {{centre, "r-"}, {{0, 3}, "b|"}, {{2, 3}, "@"}, {{5, 3}, "g*"}});
    level.cell(centre).destroyBox();
    level.wait(1);
    // The row goes except for the ball at column 2. The stripe at column 0 adds its whole column,
    // and the bomb at column 5 adds columns 4 to 6 of rows 2 to 4.
    EXPECT_EQ(level.cleared(), (Picture{"x......", "x......", "x...xxx", "xx.xxxx", "x...xxx", "x......", "x......"}));
}

TEST(Specials, AWideCrossAtTheEdgeLeavesOutWhatIsOffTheBoard) {
    HeldBoard level({}, {{{0, 1}, "r*"}, {{0, 0}, "b|"}});
    level.startSwap({0, 1}, {0, 0});
    level.wait(2);
    // Around the corner the cross would span rows and columns -1 to 1; only 0 and 1 exist, so two
    // full rows and two full columns remain.
    EXPECT_EQ(level.cleared(), (Picture{"xx.....", "xx.....", "xx.....", "xx.....", "xx.....", "xxxxxxx", "xxxxxxx"}));
}

TEST(Specials, TheBlastAndCrossMergeClearsBoth) {
    HeldBoard level({.hexagonal = true}, {});
    // Starts the merge directly instead of through a swap, with the same two cells that a drag
    // would give.
    BombPiece::mee->start(BombPiece::mee->doPowerMergeX(above, centre, 1));
    level.wait(2);
    EXPECT_EQ(level.cleared(), star);
}

TEST(ColourBall, SwappedWithAPlainPieceItClearsThatColour) {
    for (const bool hexagonal : {false, true}) {
        HeldBoard level({.hexagonal = hexagonal}, {{above, "@"}, {centre, "r"}});
        // Includes the plain piece about to be swapped, so the cleared total below is the reds and
        // the ball itself.
        const std::vector<Cell> reds = level.cellsOf(red);
        level.startSwap(above, centre);
        level.wait(0.5f);
        // Halfway through the sweep the board must still be held back from settling.
        EXPECT_TRUE(SpecialFive::BoardShouldNotStable);
        level.wait(2.5f);

        for (const Cell at : reds) EXPECT_TRUE(level.isCleared(at));
        EXPECT_EQ(level.clearedCount(), std::ssize(reds) + 1);
        EXPECT_FALSE(SpecialFive::BoardShouldNotStable);
        EXPECT_FALSE(findObject("Orb"));
    }
}

TEST(ColourBall, SwappedWithASpecialItCopiesItOverThatColourAndSetsThemAllOff) {
    const std::pair<const char*, Kind> partners[]{
        {"r-", Kind::HorizontalStripe}, {"r|", Kind::VerticalStripe}, {"r*", Kind::Bomb}};
    for (const auto& [partner, kind] : partners) {
        for (const bool hexagonal : {false, true}) {
            for (const bool ballIsDragged : {false, true}) {
                SCOPED_TRACE(partner);
                // The climber and the frozen piece are both red, yet neither may be turned into a
                // copy of the partner.
                HeldBoard level({.characters = 2, .hexagonal = hexagonal},
                                {{above, "@"}, {centre, partner}, {{0, 0}, "rC"}, {{6, 0}, "rF3"}});
                const std::vector<Cell> reds = level.cellsOf(red);
                ballIsDragged ? level.startSwap(above, centre) : level.startSwap(centre, above);
                // Time enough for the copies to be made, but not for them to be set off.
                level.wait(0.8f);

                // The frozen piece stays plain, and the partner takes its place in the count.
                EXPECT_EQ(level.count(kind), std::ssize(reds));
                EXPECT_EQ(level.kind({0, 0}), Kind::Climber);
                EXPECT_EQ(level.kind({6, 0}), Kind::Plain);

                level.until([] { return !SpecialFive::BoardShouldNotStable; }, "the last blow", 10);
                EXPECT_EQ(level.count(kind), 0);
            }
        }
    }
}

TEST(ColourBall, HitAgainWhileItSweepsItSweepsOnceAndGoesFromWhereItHasFallen) {
    HeldBoard level({}, {{above, "@"}});
    const std::shared_ptr<GamePiece> ball = level.cell(above).piece();
    // The sounds so far are read and dropped, so that the next reading holds only those of the
    // first hit.
    level.sounds();
    level.cell(above).destroyBox();
    const auto firstSweep = level.sounds();
    level.wait(0.5f);

    level.sounds();
    level.cell(above).destroyBox();
    EXPECT_FALSE(firstSweep.empty());
    // Silence shows that the second hit did not start another sweep.
    EXPECT_TRUE(level.sounds().empty());

    // A stand-in for a fall, which puts a piece that no sweep would take into the ball's old cell.
    const std::shared_ptr<GamePiece> bystander = level.cell(centre).piece();
    bystander->specialMe(*level.gm().pieceTypes[pieceKind::blaster]);
    level.gm().mergePieces(above, centre, true);
    level.wait(4);
    // The ball must go from the cell it was moved to, and the piece now in its old cell must be
    // left alone.
    EXPECT_FALSE(ball->pd);
    EXPECT_TRUE(bystander->pd);
}

TEST(ColourBall, WhileItSweepsItMergesWithNothing) {
    for (const char* partner : {"r", "r*", "@"}) {
        HeldBoard level({}, {{above, "@"}, {centre, partner}});
        // No wait follows, so the ball is still on the board and sweeping when the merges are
        // tried, once from each side.
        level.cell(above).destroyBox();
        EXPECT_FALSE(level.gm().specialToPosition(&level.cell(centre), level.cell(above))) << partner;
        EXPECT_FALSE(level.gm().specialToPosition(&level.cell(above), level.cell(centre))) << partner;
    }
}

}  // namespace
}  // namespace tarnwick
