/*
 * Removes pieces after a delay, in routines that the public methods start. A blast is tied to a
 * cell and hits whatever is there when the delay ends; a marked destruction is tied to a piece and
 * follows it as it falls. Both add the score before they destroy, while the piece is still in its
 * cell.
 */
#include "platform/log.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_tracker.h"

namespace tarnwick {

void GameManager::destroyInTime(Cell arrayRef, float delay, int mScore) {
    start(destroyInTimeRoutine(board[arrayRef], delay, mScore));
}

Routine GameManager::destroyInTimeRoutine(Board& target, float delay, int mScore) {
    if (target.isFilled() && target.piece()->markedForDestroy) co_await nextFrame();
    co_await seconds(delay);

    // From here the cell is read afresh, as its piece may have changed during the wait.
    target.isBeingDelayed = false;
    if (target.isFilled() && target.pd()->isDestructible) increaseScore(mScore, target.arrayRef);
    // A locked panel takes the hit itself: the piece stays and the neighbours get no splash,
    // though the score above has been given.
    if (target.panel->pnd == panelTypes[panelKind::locked]) {
        log::debug("locked panel to destroy");
        target.panelHit();
        co_return;
    }
    if (!target.panel->isDestructible()) target.panelHit();
    splashFromHere(target.arrayRef);
    target.destroyBox();
}

void GameManager::destroyInTimeMarked(Cell arrayRef, float delay, int mScore) {
    start(destroyInTimeMarkedRoutine(board[arrayRef], delay, mScore));
}

Routine GameManager::destroyInTimeMarkedRoutine(Board& target, float delay, int mScore) {
    // An empty cell gets one frame for a piece to arrive; if it is still empty, the routine ends
    // without a score.
    if (!target.isFilled()) {
        target.isFalling = false;
        co_await nextFrame();
    }
    // The shared pointer keeps the piece alive through the waits, even if its cell lets go of it.
    const std::shared_ptr<GamePiece> doomed = target.piece();
    if (!doomed) co_return;
    if (doomed->markedForDestroy) co_await nextFrame();
    doomed->markedForDestroy = true;
    if (PieceTracker* tracker = doomed->tracker()) tracker->setEnabled(false);
    co_await seconds(delay);

    // The piece's present cell counts, not the one it was marked in: marked at (3, 5) and fallen
    // to (3, 2), it is scored and destroyed at (3, 2).
    Board& reached = *doomed->master;
    if (reached.piece() != doomed) co_return;  // It has gone some other way, and another piece has its place.
    if (reached.isFilled()) increaseScore(mScore, reached.arrayRef);
    reached.destroyMarked();
    if (!reached.panel->isDestructible()) reached.panelHit();
}

Routine GameManager::lockJustCreatedRoutine(Cell at, float time) {
    Board& locked = board[at];
    if (!locked.isFilled()) co_return;
    const std::shared_ptr<GamePiece> piece = locked.piece();
    locked.setJustCreated(true);
    locked.isActive = false;
    co_await seconds(time);
    // The flag and the activity are restored through the piece, since it may be in another cell by
    // now.
    piece->justCreated = false;
    piece->master->isActive = true;
}

void GameManager::splashFromHere(Cell arrayRef) {
    for (Board* neighbour : board[arrayRef].allNeighbourBoards) neighbour->SplashDamage();
}

Routine GameManager::destZar(std::shared_ptr<GamePiece> pcc) {
    co_await seconds(1.3f);
    // The piece can outlive its place on the board through this pointer, so its thisPiece is
    // tested as well.
    if (pcc && pcc->thisPiece) pcc->destroy();
}

Routine GameManager::activobj(Cell at) {
    co_await seconds(0.5f);
    board[at].isActive = true;
}

}  // namespace tarnwick
