/*
 * Refills empty cells, step by step along the direction of gravity. The updater scans the board,
 * and dropPieces starts one routine for a cell in need: it pulls a piece from the cell up the
 * slope, spawns one where there is no such cell, or lets one appear in place. A pull empties its
 * source, which then asks for a piece in turn, so a gap travels up the column. When a step ends,
 * finishStep either asks the next cell to pull the piece further or treats it as landed. The flags
 * on the cells (isFalling, isBeingDelayed, mustWait, isActive) are how these overlapping routines
 * and the match scan keep out of each other's way.
 */
#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/falls.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {

Routine GameManager::updater() {
    while (gameState != GameState::GameOver) {
        if (!Board::IsShuffling) {
            gravityCheck();
            detectPossibleMoves();
        }
        co_await seconds(gameUpdateSpeed);
    }
}

void GameManager::gravityCheck() {
    for (const Board& each : board) dropPieces(each.arrayRef);
}

void GameManager::dropPieces(Cell at) {
    // The bounds test stands first because the later tests index the board.
    if (!board.contains(at) || Board::IsShuffling || !board[at].replacementNeeded()) return;
    Board& empty = board[at];
    empty.isBeingDelayed = true;
    start(newPieceMode == NewPieceMethod::Appear ? appearModePieces(empty) : movePieces(empty));
}

Routine GameManager::movePieces(Board& empty) {
    if (delayedGravity && empty.mustWait) {
        co_await seconds(gravityDelayTime);
        // A blast that passes over a waiting cell lets a second refill start, and only one may deliver.
        empty.isBeingDelayed = false;
        if (!empty.replacementNeeded()) co_return;
    }
    empty.isBeingDelayed = false;
    empty.mustWait = false;

    const std::array<Slope, 2> slopes = slopesOf(currentGravity, boardType);
    // Where both slopes agree there is nothing to draw; otherwise one of the two is picked at
    // random, the upper bound of randomInt being exclusive.
    const Slope slope = slopes[0] == slopes[1] ? slopes[0] : slopes[randomInt(0, 2)];
    Board* source = empty.boardEnumToReference(slope.source);
    if (!source) {
        start(spawnNew(empty, slope.onward));
    } else if (source->allowGravity()) {
        // What is left in the cell goes before the source's piece takes its place. If the source
        // may not give up its piece, nothing moves, and a later gravityCheck can try again.
        if (empty.piece()) empty.piece()->removePiece();
        empty.setPiece(source->piece());
        source->setPiece(nullptr);
        start(animateMove(empty, slope.onward));
        // The source has just lost its piece, so it is refilled at once and the column moves up as
        // a chain.
        dropPieces(source->arrayRef);
    }
}

Routine GameManager::animateMove(Board& target, BoardDirection onward) {
    target.isFalling = true;
    // Counted once, so that the tween, the wait and finishStep agree on the same number even if
    // cells below change during the step.
    const int cellsToGo = countBlockedUnfilled(target.arrayRef, false);
    target.applyTweening(stepTime(cellsToGo));
    notifyBoardHasChanged();
    co_await seconds(stepTime(cellsToGo));
    finishStep(target, cellsToGo, onward);
}

Routine GameManager::spawnNew(Board& target, BoardDirection onward) {
    target.isFalling = true;
    const int cellsToGo = countBlockedUnfilled(target.arrayRef, false);
    const auto [kind, colour] = chooseSpawn(target.arrayRef);
    target.spawnNew(*kind, gravityVector(), stepTime(cellsToGo), colour);
    notifyBoardHasChanged();
    co_await seconds(stepTime(cellsToGo));
    // Even when the piece falls on, so that new pieces enter a column one after the other.
    target.mustWait = true;
    finishStep(target, cellsToGo, onward);
}

Routine GameManager::appearModePieces(Board& target) {
    target.isFalling = true;
    co_await seconds(appearModeDelay);
    // The cell may have been filled during the delay, and a second piece must not be put on top.
    if (!target.isFilled()) {
        const auto [kind, colour] = chooseSpawn(target.arrayRef);
        target.spawnNewAppear(*kind, appearModeSpeed, colour);
    }
    notifyBoardHasChanged();
    co_await seconds(appearModeSpeed);
    target.isFalling = false;
    target.isBeingDelayed = false;
    // A scan that passed while the piece grew cleared this without looking.
    target.isActive = true;
}

// One cell down the slope, in the world.
Vec3 GameManager::gravityVector() const {
    const Cell step = stepFrom({0, 0}, currentGravity);
    // Taking off the object's own position leaves a pure offset, with its rotation and scale
    // applied.
    return object().toWorld(Vec3{step.x, step.y, 0} * size) - object().position();
}

float GameManager::stepTime(int cellsToGo) const {
    // With a drop speed of 0.3 seconds and three cells to go, a step takes 0.1 seconds; with one
    // cell or none it takes the full 0.3.
    return acceleratedVelocity && cellsToGo >= 2 ? gravityDropSpeed / static_cast<float>(cellsToGo) : gravityDropSpeed;
}

void GameManager::finishStep(Board& target, int cellsToGo, BoardDirection onward) {
    target.isFalling = false;
    target.isActive = true;
    // Cells remain below, so the next one is asked to pull this piece on. The landing effects and
    // sound wait for the last step.
    if (cellsToGo > 0) {
        if (const Board* next = target.boardEnumToReference(onward)) dropPieces(next->arrayRef);
        return;
    }
    target.mustWait = true;
    if (pieceDropExtraEffect) target.applyTweeningAfterEffects();
    audioScript->DropSoundFx.play();
}

// The kind and the colour of a new piece.
std::pair<PieceDefinition*, int> GameManager::chooseSpawn(Cell at) {
    // The order of pieceTypes is the order of priority: the first kind to claim the cell wins, and
    // a plain piece of random colour is the fallback.
    for (PieceDefinition* kind : pieceTypes)
        if (PieceDefinition* claimed = kind->chanceToSpawnThis(at)) return {claimed, claimed->skinToUseDuringSpawn(at)};
    return {pieceTypes[pieceKind::plain], ranType()};
}

// Filled cells are passed over, not counted, and a panel that cannot be stolen from is counted
// itself before it ends the walk. With ignoreTotalCount the answer is just 1 or 0.
int GameManager::countUnfilled(Cell from, bool ignoreTotalCount) const {
    int count = 0;
    for (Cell at = stepFrom(from, currentGravity); board.contains(at); at = stepFrom(at, currentGravity)) {
        if (board[at].replacementNeeded()) {
            if (ignoreTotalCount) return 1;
            ++count;
        }
        if (!board[at].panel->isStealable()) break;
    }
    return count;
}

int GameManager::countBlockedUnfilled(Cell from, bool ignoreTotalCount) const {
    if (!board[from].panel->isStealable()) return 0;
    int count = 0;
    for (Cell at = stepFrom(from, currentGravity); board.contains(at); at = stepFrom(at, currentGravity)) {
        BoardPanel& panel = *board[at].panel;
        if (!panel.allowsGravity()) break;
        if (board[at].isVacant()) {
            if (ignoreTotalCount) return 1;
            ++count;
        }
        if (!panel.isStealable()) break;
        // A panel without a starting piece takes one off. Three vacant cells of which the middle
        // one is such a panel give 1, then 2 - 1, then 2. The result can drop below zero, which
        // finishStep treats like zero, as landed.
        if (!panel.pnd->hasStartingPiece) --count;
    }
    return count;
}

// Unlike countUnfilled, this stops at the first cell that needs no piece.
int GameManager::emptyBoxesBeyond(Cell from) const {
    int count = 0;
    for (Cell at = stepFrom(from, currentGravity); board.contains(at) && board[at].replacementNeeded();
         at = stepFrom(at, currentGravity))
        ++count;
    return count;
}

}  // namespace tarnwick
