/*
 * Plays random drags on a crowded board and checks after each round that the cells, the pieces and
 * the referee still agree. Drags come at any moment, also while pieces are moving; the board is
 * then left alone until it has been quiet for a while, because expectSoundBoard holds only at
 * rest. The seed drives the drags and is also passed to the level, so a failure can be repeated by
 * its seed.
 */
#include <gtest/gtest.h>

#include <random>

#include "driver/board_control.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_tracker.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {
namespace {

// The portal entrance in the first column sits above two holes, with its exit below them, so that
// column refills through the portal.
const std::vector<std::string> obstacleCourse{
    ".  .  .  .  .  .  .  .  .",   //
    ".  -  .  .  @  .  .  |  .",   //
    ".  .  .  T  .  .  *  .  .",   //
    "A  .  _  .  .  .  .  .  .",   //
    "_  .  _  .  L2 .  F3 .  .",   //
    "_  .  .  .  .  .  .  .  R3",  //
    "B  .  .  *  .  %  .  .  .",   //
    ".  .  S3 .  .  .  .  I3 .",   //
    ".  .  .  .  .  .  S2 .  .",
};

// Every piece is shown in its own cell and answers for it, and every cell that could be refilled has been.
void expectSoundBoard(Level& level) {
    int pieces = 0;
    for (const Board& cell : level.gm().board) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.arrayRef.x << ", " << cell.arrayRef.y);
        if (!cell.isFilled()) {
            // An empty cell is acceptable if it asks for no piece, or if the cell above lets none
            // through.
            EXPECT_FALSE(cell.replacementNeeded() && (!cell.top || cell.top->allowGravity()));
            continue;
        }
        ++pieces;
        const GamePiece& piece = *cell.piece();
        // An assertion leaves this function at once, which keeps the lines below from using a
        // missing object.
        ASSERT_TRUE(piece.thisPiece);
        EXPECT_NE(panelKindAt(cell), panelKind::empty);
        EXPECT_EQ(piece.master, &cell);
        EXPECT_TRUE(piece.tracker()->enabled());
        EXPECT_EQ(piece.tracker()->arrayRef, cell.arrayRef);
        EXPECT_TRUE((Bounds{cell.position, {0.1f, 0.1f}}.contains(piece.thisPiece->position())));
    }
    // A surplus would be a tracker whose piece is in no cell.
    EXPECT_EQ(std::ssize(findComponents<PieceTracker>()), pieces);
    const WinningConditions& referee = level.referee();
    EXPECT_EQ(std::ssize(referee.treasureList), level.count(Kind::Treasure));
}

// Blasts strike after a delay, so a board that looks at rest has to stay so for a while.
void untilLastingRest(Level& level) {
    int quietSteps = 0;
    // A single check that finds the board busy puts the count back to 0, so the quiet has to be
    // unbroken.
    level.until([&] { return (quietSteps = boardAcceptsSwap() ? quietSteps + 1 : 0) > stepsPerSecond; }, "rest", 600);
}

class RandomPlay : public testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, DragsAtAnyMomentLeaveNoCellStuck) {
    const unsigned seed = GetParam();
    // Odd seeds play six colours on hexagons, even seeds five on squares. The huge move and score
    // limits keep the level from ending during the test.
    Level level({.colours = 5 + static_cast<int>(seed % 2),
                 .moves = 9999,
                 .score = "100000000",
                 .treasures = "99_2",
                 .hexagonal = seed % 2 == 1,
                 .seed = seed},
                obstacleCourse);
    std::mt19937 dice(seed);
    // A failed assertion in the helper returns only from the helper, so the loop itself has to
    // stop at the first bad round.
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        for (int drag = 0; drag < 60; ++drag) {
            const Board& from = level.cell({static_cast<int>(dice() % 9), static_cast<int>(dice() % 9)});
            swapCells(level, from.arrayRef, from.allNeighbourBoards[dice() % from.allNeighbourBoards.size()]->arrayRef);
            // Pauses of 0 to 0.3 seconds let some drags fall in the middle of a slide or a fall.
            level.wait(static_cast<float>(dice() % 4) * 0.1f);
        }
        untilLastingRest(level);
        expectSoundBoard(level);
    }
    // Guards against a run in which nearly every drag was refused and the checks proved nothing.
    EXPECT_GT(level.gm().moves, 10);
}

// The upper bound is left out, so the seeds are 1 to 8, half of them odd.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1u, 9u));

}  // namespace
}  // namespace tarnwick
