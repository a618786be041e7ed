/*
 * Covers the search for a possible move and its two outcomes: a hint that pulses a piece, or a
 * reshuffle when nothing can be moved. Boards are chosen so that their moves are known beforehand,
 * and takeAwayTheMove turns a board with one move into a dead one during play. Board::IsShuffling
 * tells the tests that the search found nothing. The last tests cover dead boards that no
 * reshuffle helps, or that meet a paused or ending level.
 */
#include <gtest/gtest.h>

#include "driver/board_control.h"
#include "platform/render/clip_area.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {
namespace {

// Its only move is (2, 1) down.
const std::vector<std::string> oneMove{"o p y p",  //
                                       "b y r g",  //
                                       "r r g b"};

void takeAwayTheMove(Level& level) {
    // The red at (0, 0) takes another colour, which leaves too few reds for the line. The piece is
    // changed behind the game's back, so the game has to be told before it looks again.
    level.cell({0, 0}).piece()->resetMe(*level.gm().pieceTypes[pieceKind::plain], 1);
    level.gm().notifyBoardHasChanged();
}

TEST(PossibleMoves, TheHintPulsesAPieceThatCanMoveUntilTheBoardChanges) {
    Level level({.waitForPlay = false}, oneMove);
    const Object& hinted = *level.cell({2, 1}).piece()->thisPiece;
    const float fitted = hinted.localScale.x;
    // The resting scale of about 1.93 is the base for the pulse: more than 1.15 times it, about
    // 2.22, counts as the hint.
    EXPECT_NEAR(fitted, 1.93f, 0.01f);
    // Five seconds pass without a pulse, and it must come within the next two.
    level.wait(5);
    EXPECT_EQ(hinted.localScale.x, fitted);
    level.until([&] { return hinted.localScale.x > fitted * 1.15f; }, "the hint", 2);

    // The piece's own fall must survive the end of the pulse.
    level.cell({2, 0}).forceDestroyBox();
    level.until([&] { return hinted.position().y == level.cell({2, 0}).position.y; }, "the fall", 2);
    EXPECT_EQ(hinted.localScale.x, fitted);
}

TEST(PossibleMoves, AHintDoesNotOutliveTheNextSearch) {
    Level level({.waitForPlay = false}, oneMove);
    const Object& hinted = *level.cell({2, 1}).piece()->thisPiece;
    const float fitted = hinted.localScale.x;
    level.until([&] { return hinted.localScale.x > fitted * 1.15f; }, "the hint");
    // The search is started again in the middle of the pulse, and the piece must be back at its
    // resting scale shortly after.
    level.gm().notifyBoardHasChanged();
    level.gm().detectPossibleMoves();
    level.wait(0.2f);
    EXPECT_EQ(hinted.localScale.x, fitted);
}

TEST(PossibleMoves, AMergeIsAMoveButASwapWithALockedPieceIsNot) {
    // In the first board the move would need the locked green piece to give way. In the other two
    // (0, 0) is no longer red, so no line can be made and the move has to come from the special
    // pieces in the bottom row.
    const std::pair<std::vector<std::string>, bool> boards[]{
        {{"o p y p", "b y r g", "r r gL b"}, false},
        {{"o p y p", "b y r g", "o- r| g b"}, true},
        {{"o p y p", "b y r g", "@ r g b"}, true},
    };
    for (const auto& [rows, hasMove] : boards) {
        Level level({.waitForPlay = false}, rows);
        level.wait(1);
        EXPECT_EQ(Board::IsShuffling, !hasMove) << rows.back();
    }
}

TEST(PossibleMoves, AReshuffleKeepsTheSpecialsAndEndsOnlyWhenEveryPieceIsHome) {
    std::vector<std::string> rows;
    // Even rows use g, b and p and odd rows r, o and y, so no swap can bring three of a colour
    // together.
    for (int y = 0; y < 9; ++y) rows.push_back(y % 2 ? "r o y r o y r o y" : "g b p g b p g b p");
    rows[4] = "g b p g b* p g b p";
    Level level({.waitForPlay = false}, rows);
    const Ref<Object> bomb = level.cell({4, 4}).piece()->thisPiece;
    const Component& window = *level.gm().pieceHolder->get<ClipArea>();
    level.until([] { return Board::IsShuffling; }, "the reshuffle", 1);
    level.wait(0.1f);
    EXPECT_FALSE(window.enabled()) << "the pieces flying to the crate are cut off at the board's edge";
    level.until([] { return !Board::IsShuffling; }, "its end", 12);

    // Of the 81 pieces the bomb in the middle stays out of the shuffle, which leaves 80.
    EXPECT_EQ(level.gm().noOfShufflePieces, 80);
    EXPECT_EQ(level.cell({4, 4}).piece()->thisPiece, bomb);
    for (const Board& cell : level.gm().board)
        EXPECT_TRUE((Bounds{cell.position, {1, 1}}.contains(cell.piece()->thisPiece->position())));
    untilRest(level);
    EXPECT_TRUE(window.enabled());
}

TEST(PossibleMoves, ABoardOnWhichNoColouringHasAMoveIsLostAfterOneReshuffle) {
    // The rocks leave a free block of two by two, too small for a line of three whatever its
    // colours.
    Level level({.waitForPlay = false}, {"r g R", "b y R", "R R R"});
    level.until([] { return Board::IsShuffling; }, "the reshuffle", 1);
    level.until([&] { return level.gm().gameState == GameState::GameOver; }, "the end", 10);
    EXPECT_FALSE(level.referee().isWon());
}

TEST(PossibleMoves, ABoardOnWhichFewColouringsHaveAMoveIsReshuffledUntilOneComes) {
    // Four different colours give no move in any order, so the reshuffle has to bring in new
    // colours as well. How many rounds that takes is a matter of chance, hence the generous limit.
    Level level({.waitForPlay = false}, {"r g b y"});
    level.until([&] { return boardAcceptsSwap() || level.referee().endHasBegun(); }, "a move", 3000);
    EXPECT_FALSE(level.referee().endHasBegun());
}

TEST(PossibleMoves, ADeadBoardUnderAnOfferIsReshuffledWhenPlayResumes) {
    Level level({}, oneMove);
    // While this flag is set the dead board must wait; once it is cleared the reshuffle has to
    // start without another change to the board.
    level.referee().isGameOver = true;
    takeAwayTheMove(level);
    level.wait(2);
    EXPECT_FALSE(Board::IsShuffling);
    level.referee().isGameOver = false;
    level.wait(0.5f);
    EXPECT_TRUE(Board::IsShuffling);
}

TEST(PossibleMoves, ADeadBoardDoesNotHangTheEndOfTheLevel) {
    Level level({.moves = 3}, oneMove);
    // The end is called on a board without a move and with moves left over, and must still reach
    // GameOver.
    takeAwayTheMove(level);
    level.referee().CallGameOver();
    level.until([&] { return level.gm().gameState == GameState::GameOver; }, "the end");
}

}  // namespace
}  // namespace tarnwick
