/*
 * Acts each time the board settles on two kinds of character that can lose the level from the top
 * row. A climber moves up one cell, takes its turn of grace or escapes; the other kind only ends
 * the level, one second after the board rests with it at the top. The climbers share switchChar
 * and ReadyForDie, so what one of them sets is seen by the rest.
 */
#include "rules/pieces/climbers.h"

#include "platform/tween/tween.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/piece_rules.h"

namespace tarnwick {

// Both flags belong to all the climbers, so a new one also holds back those already on the board
// until switchChar is set again.
void Zar_charpiece::onPieceCreated(GamePiece& gp) {
    ReadyForDie = false;
    switchChar = false;
    enlist(BoardUtils::wc->CharList, gp);
}

void Zar_charpiece::onPieceDestroyed(GamePiece& gp) {
    delist(BoardUtils::wc->CharList, gp);
    announce(play::Collected{pieceKind::climber});
}

void Zar_charpiece::onBoardStabilize(Board& board) {
    if (BoardUtils::wc->endHasBegun()) return;

    if (switchChar && board.top) {
        climb(board);
    } else if (switchChar) {
        // For a lone climber at the top, the first settling with switchChar set only raises
        // ReadyForDie; the next one, if nothing has lowered it, ends the level.
        if (ReadyForDie) checkTocallFail(board);
        ReadyForDie = true;
    }
    if (BoardUtils::wc->callNewCharpiece) placeReplacement();
}

void Zar_charpiece::climb(Board& board) {
    ReadyForDie = false;
    Object& character = *board.piece()->thisPiece;
    tween::punchScale(character, {1, 2}, 2);
    PieceTracker::ZarekSwap(board.arrayRef, board.top->arrayRef);
}

void Zar_charpiece::placeReplacement() {
    constexpr Cell entrance{3, 0};
    if (!gm().board.contains(entrance)) return;
    const Board& cell = gm().iBoard(entrance);
    // An empty cell or a goal piece at the entrance is left as it is, and no replacement comes
    // from this call.
    if (cell.isFilled() && !isGoalPiece(cell.pd())) cell.piece()->specialMe(*this);
}

void Zar_charpiece::checkTocallFail(Board& board) {
    LevelGoals& referee = *BoardUtils::wc;
    // With the goals already met, the escape costs nothing.
    if (referee.goalsMetNow()) return;
    referee.allowedMoves = 0;
    referee.TimeGiven = 0;
    referee.ZarCharEscaped = true;
    // Lost as a timer bomb's level is: the board stops where it is, and the climber left in its cell is not set off.
    LevelGoals::levelForfeited = true;

    constexpr float hopTime = 0.8f;
    Object& character = *board.piece()->thisPiece;
    tween::moveBy(character, {0, 2, 0}, hopTime);
    // Waits out the hop, so the flight runs from 0.8 s to 1.3 s while the growth below takes the
    // first second.
    tween::moveLocalTo(character, {-8, 17}, 0.5f).delay(hopTime);
    tween::scaleTo(character, {3, 3}, 1);
    start(referee.gameOver(true, 0.5f));
}

void SpecialCharPiece::onBoardStabilize(Board& board) {
    if (!board.top) after(1, &SpecialCharPiece::checkTocallFail);
}

void SpecialCharPiece::checkTocallFail() {
    // The end may have begun during the one-second wait, so this is asked again here.
    if (BoardUtils::wc->endHasBegun()) return;
    LevelGoals::levelForfeited = true;
    start(BoardUtils::wc->gameOver(true, 0));
}

}  // namespace tarnwick
