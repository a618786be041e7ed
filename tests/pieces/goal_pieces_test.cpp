/*
 * Checks the pieces that carry goals or dangers of their own: timer bombs, climbers, treasures and
 * the standing character. Most cases place the piece in a column cut off by holes and make
 * unrelated moves elsewhere, so that only the passing of moves acts on it. Others call the piece's
 * own handlers directly to reach a state without playing up to it. Boards are written with the top
 * row first, while cells count y from the bottom.
 */
#include <gtest/gtest.h>

#include "pieces/held_board.h"
#include "rules/engine/piece_tracker.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/climbers.h"
#include "shell/screens/click_dispatch.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

// Makes a line of three in the top right corner, far from the pieces under test.
void makeAMove(Level& level) {
    // On a board 7 wide and 4 high, {6,3}, {5,3} and {4,2} get colour 5, and {4,3} and {3,3}
    // colour 4. Swapping {4,2} with {4,3} completes the top row from 4 to 6; the 4 at {3,3} keeps
    // it from growing to a line of four.
    const int y = level.gm().boardHeight - 1;
    const int x = level.gm().boardWidth - 1;
    PieceDefinition& plain = *level.gm().pieceTypes[pieceKind::plain];
    for (const Cell at : {Cell{x, y}, Cell{x - 1, y}, Cell{x - 2, y - 1}}) level.cell(at).piece()->resetMe(plain, 5);
    for (const Cell at : {Cell{x - 2, y}, Cell{x - 3, y}}) level.cell(at).piece()->resetMe(plain, 4);
    level.swap({x - 2, y - 1}, {x - 2, y});
    level.wait(1.5f);
}

// Holes keep the left column out of reach of the cascades.
std::vector<std::string> besideAColumn(const std::vector<std::string>& column) {
    // Each entry becomes one row, the first at the top: the tested cell in column 0, a hole in
    // column 1 and five ordinary cells, where makeAMove has room for its line.
    std::vector<std::string> rows;
    for (const std::string& cell : column) rows.push_back(cell + " _ . . . . .");
    return rows;
}

std::string dial(const Level& level, Cell at) {
    return level.cell(at).piece()->thisPiece->getInChildren<Label>()->text;
}

TEST(TimerBomb, CountsMovesDownAndLosesTheLevelAtZero) {
    Level level({}, besideAColumn({".", "b", "o", "r!2"}));
    EXPECT_EQ(dial(level, {0, 0}), "2");

    // Orange and blue trade places without forming a line, so the swap is undone.
    level.swap({0, 1}, {0, 2});
    EXPECT_EQ(dial(level, {0, 0}), "2") << "A swap that slides back is no move.";

    makeAMove(level);
    EXPECT_EQ(dial(level, {0, 0}), "1");
    EXPECT_FALSE(level.referee().endHasBegun());

    makeAMove(level);
    EXPECT_TRUE(level.referee().endHasBegun());
    EXPECT_FALSE(level.referee().isWon());
}

TEST(TimerBomb, KeepsItsCountWhenItFalls) {
    Level level({}, besideAColumn({".", "r!7", ".", "."}));
    // The bomb starts at y 2; emptying the bottom cell lets it drop to y 1.
    level.cell({0, 0}).destroyBox();
    level.wait(2);
    EXPECT_EQ(dial(level, {0, 1}), "7");
}

TEST(Climber, ClimbsARowAMoveAndEscapesAMoveAfterReachingTheTop) {
    Level level({.characters = 1}, besideAColumn({"b", "o", "rC", "y"}));
    makeAMove(level);
    EXPECT_EQ(level.kind({0, 2}), Kind::Climber);
    makeAMove(level);
    EXPECT_EQ(level.kind({0, 3}), Kind::Climber);
    // Two moves were played and two steps climbed, so the climber's own swaps are not counted as
    // moves.
    EXPECT_EQ(level.gm().moves, 2);
    EXPECT_FALSE(level.referee().endHasBegun());

    makeAMove(level);
    EXPECT_TRUE(level.referee().ZarCharEscaped);
    EXPECT_TRUE(level.referee().endHasBegun());
    EXPECT_FALSE(level.referee().isWon());
}

TEST(Climber, AStepThatMakesALineIsNoMove) {
    // The orange above the climber comes down onto the two below it.
    Level level({.moves = 1, .characters = 1}, besideAColumn({"b", "o", "rC", "o", "o", "y!3"}));
    // The climber at y 3 trades places with the orange at y 4, which completes orange at y 1, 2
    // and 3. That line clears and the climber falls with it, away from the cell where it began.
    makeAMove(level);
    EXPECT_EQ(level.count(Kind::Climber), 1);
    EXPECT_NE(level.kind({0, 3}), Kind::Climber) << "The climber has climbed, and fallen with the line.";
    EXPECT_EQ(level.gm().moves, 1);
    EXPECT_EQ(level.referee().movesLeft(), 0);
    EXPECT_EQ(dial(level, {0, 0}), "2") << "The bomb counts the player's move, and that one only.";
    EXPECT_FALSE(Zar_charpiece::switchChar) << "Nor does the line let the climber climb again.";
}

TEST(Climber, RemovedByABlasterItIsSwappedWithItCountsAsCollected) {
    HeldBoard level({.characters = 1}, {{{3, 4}, "rC"}, {{3, 3}, "%"}});
    level.startSwap({3, 4}, {3, 3});
    level.wait(2);
    EXPECT_EQ(level.referee().charsCollected, 1);
}

TEST(Climber, ItsReplacementNeitherTakesATreasuresPlaceNorLeavesANarrowBoard) {
    // Raises the request by hand and runs the climber's own handler on its cell, so that no move
    // is needed for a replacement to be considered.
    const auto askForReplacement = [](Level& level) {
        level.referee().callNewCharpiece = true;
        level.cell({0, 1}).pd()->onBoardStabilize(level.cell({0, 1}));
    };
    {
        // With three columns, numbered 0 to 2, there is no cell {3,0}, where the replacement
        // appears on the wider board below; the count must stay at one.
        Level level({.characters = 3}, {". . .", ". . .", "rC . .", ". . ."});
        askForReplacement(level);
        EXPECT_EQ(level.count(Kind::Climber), 1);
    }
    Level level({.characters = 3}, boardWith({{{0, 1}, "rC"}}));
    PieceDefinition* const* kinds = level.gm().pieceTypes.data();
    level.cell({3, 0}).piece()->specialMe(*kinds[pieceKind::treasure]);
    askForReplacement(level);
    EXPECT_EQ(level.kind({3, 0}), Kind::Treasure);

    // The same cell with a plain piece in it does take the climber, which shows that the treasure
    // was what prevented it before.
    level.cell({3, 0}).piece()->resetMe(*kinds[pieceKind::plain], 1);
    askForReplacement(level);
    EXPECT_EQ(level.kind({3, 0}), Kind::Climber);
}

TEST(Treasure, SurvivesABlastButMakesRoomForAnotherWhenForcedOffTheBoard) {
    HeldBoard level({}, {{{3, 3}, "T"}, {{3, 4}, "r*"}});
    // The bomb goes off right above the treasure, which must stay both on the board and in the
    // list.
    level.cell({3, 4}).destroyBox();
    level.wait(1);
    ASSERT_EQ(level.kind({3, 3}), Kind::Treasure);
    EXPECT_EQ(level.referee().treasureList.size(), 1u);

    level.cell({3, 3}).forceDestroyBox();
    // Dropping out of the list makes room for another treasure, but it does not count as
    // collected.
    EXPECT_TRUE(level.referee().treasureList.empty());
    EXPECT_EQ(level.referee().treasuresCollected, 0);
}

TEST(TimerBomb, OnItsLastCountIsStillTakenByTheMergeOfThatMove) {
    for (const auto& [dragged, partner] : {std::pair{"r*", "b*"}, {"r-", "b|"}, {"r*", "b-"}, {"@", "@"}, {"%", "b"}}) {
        // The engine looks the board over every few steps.
        for (int lateBy = 0; lateBy < 6; ++lateBy) {
            SCOPED_TRACE(std::string(dragged) + " onto " + partner + ", late by " + std::to_string(lateBy));
            // The timer bomb stands beside the cell the merge happens in, with a single count
            // left. The move that would bring it to zero must therefore remove it before the count
            // can end the level.
            Level level({}, boardWith({{{3, 4}, dragged}, {{3, 3}, partner}, {{2, 3}, "o!1"}}));
            for (int step = 0; step < lateBy; ++step) level.step();
            level.startSwap({3, 4}, {3, 3});
            level.wait(1);
            EXPECT_EQ(level.count(Kind::TimerBomb), 0);
            EXPECT_FALSE(level.referee().endHasBegun());
        }
    }
}

TEST(TimerBomb, OnItsLastCountIsStillTakenByALineOfFour) {
    // The red piece dragged into {3,3} joins cells 1 to 4 of the row, and the bomb at {1,3} is red
    // too, so it is cleared as part of the line.
    Level level({}, boardWith({{{3, 4}, "r"}, {{3, 3}, "b"}, {{1, 3}, "r!1"}, {{2, 3}, "r"}, {{4, 3}, "r"}}));
    level.swap({3, 4}, {3, 3});
    EXPECT_EQ(level.count(Kind::TimerBomb), 0);
    EXPECT_FALSE(level.referee().endHasBegun());
}

TEST(TimerBomb, ThatAMergeHasMissedGoesOffAfterItUnlessTheLevelIsWon) {
    for (const bool won : {false, true}) {
        // Holes separate the timer bomb in column 0 from the merge in columns 5 and 6, so it is
        // not removed and its last count runs out with this move.
        Level level({}, {"o!1 _ _ . . . .", "_ _ _ . . r* b*", "_ _ _ . . . ."});
        level.startSwap({6, 1}, {5, 1});
        // Called while the merge is still under way, so the win comes before the bomb's turn.
        if (won) level.referee().CallGameOver();
        level.until([] { return GameManager::mee->gameState != GameState::GameActive; }, "the end", 10);
        level.wait(2.5f);
        EXPECT_EQ(level.referee().isWon(), won);
        EXPECT_FALSE(onMouseDownFun::EndCLick) << "It would cost a winner the bonus.";
    }
}

TEST(GoalPieces, TheMoveThatMeetsTheGoalsWinsThoughItSetsOffATimerBombOrLetsAClimberOut) {
    const std::vector<std::string> bomb{".", "b", "o", "r!1"}, climber{"rC", "b", "o", "y"};
    for (const std::vector<std::string>& column : {bomb, climber}) {
        // One line is enough for a goal of 10, so the same move both wins and brings the danger to
        // its end.
        Level level({.score = "10"}, besideAColumn(column));
        Zar_charpiece::ReadyForDie = true;  // The climber has had its move of grace.
        makeAMove(level);
        level.until([&] { return level.referee().endHasBegun(); }, "the end");
        EXPECT_TRUE(level.referee().isWon()) << column.back();
        untilWon(level);
        EXPECT_EQ(storedLives(), 5);
    }
}

TEST(Climber, ThatEscapesEndsPlayAsATimerBombDoesWithNoRefillNorPointsAfterTheLoss) {
    // Of two colours, whatever came into the climber's cell would make a line: red across, or orange down. The climber
    // wears a third, so that it lies in neither.
    Level level({.colours = 2, .characters = 1}, {"r r yC r r", "r o o r o", "o r o o r", "r o r r o"});
    const Cell top{2, 3};
    Zar_charpiece::ReadyForDie = true;  // The climber has had its move of grace.
    Zar_charpiece::switchChar = true;   // And the player has made another.
    ASSERT_EQ(level.kind(top), Kind::Climber);
    level.cell(top).pd()->onBoardStabilize(level.cell(top));
    ASSERT_TRUE(level.referee().ZarCharEscaped);
    // Taken right after the escape, so that points added while the loss plays out would show as a
    // difference.
    const int scoreAtTheLoss = level.gm().score;

    untilLost(level);
    EXPECT_EQ(level.gm().score, scoreAtTheLoss);
    EXPECT_EQ(level.kind(top), Kind::Climber) << "The escaped climber's cell is neither set off nor refilled.";
}

TEST(StandingCharacter, LosesTheLevelASecondAfterItRestsInTheTopRow) {
    Level level({}, boardWith({}));
    auto& kind = level.gm().object().add<SpecialCharPiece>();
    // The handler is called for a cell of choice, without a character being placed there. Row 5 is
    // one below the top of this board, so two seconds there must not lose; row 6 must lose, but
    // not yet after 0.9 seconds.
    kind.onBoardStabilize(level.cell({0, 5}));
    level.wait(2);
    kind.onBoardStabilize(level.cell({0, 6}));
    level.wait(0.9f);
    EXPECT_FALSE(level.referee().endHasBegun());
    level.untilButton("LF_Replay");
}

}  // namespace
}  // namespace tarnwick
