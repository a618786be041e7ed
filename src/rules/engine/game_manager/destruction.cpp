#include "platform/log.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"

namespace tarnwick {

void Board::destroyBox() {
    if (!isFilled() || justCreated() || _piece->markedForDestroy || !panel->isDestructible()) return;
    if (!pd()->isDestructible) {
        panelHit();
        return;
    }
    if (powerTakesOver()) return;

    gm->flyToGoals(*_piece);
    pd()->splashDamage(*this);
    countIfClimber();
    isFalling = false;
    panelHit();
    // During play a colour ball stays until its sweep is done.
    if (!_piece->hasTag(pieceTag::colourBall) || gm->gameState == GameState::GameFinalizing) _piece->destroy();
}

void Board::forceDestroyBox() {
    if (!isFilled() || !_piece->thisPiece || _piece->markedForDestroy || powerTakesOver()) return;
    isFalling = false;
    if (gm->armedPowers().lollipopSelected() && panelHit()) return;

    countIfClimber();
    panelHit();
    if (_piece->hasTag(pieceTag::colourBall) && gm->gameState == GameState::GameFinalizing)
        gm->DestroyItZar(_piece);
    else
        _piece->destroy();
}

void Board::destroyMarked() {
    if (_piece) {
        _piece->markedForDestroy = false;
        countIfClimber();
        _piece->destroy();
    }
    isFalling = false;
    panelHit();
}

// Fires the piece's power. True when that has removed the piece, or will.
bool Board::powerTakesOver() {
    const std::shared_ptr<GamePiece> fired = _piece;
    if (fired->pd->performPower(arrayRef)) fired->markedForDestroy = true;
    return fired->markedForDestroy || fired != _piece || !isFilled();
}

void Board::countIfClimber() {
    LevelGoals& referee = *BoardUtils::wc;
    if (!holds(pieceKind::climber) || referee.ZarCharEscaped) return;
    ++referee.charsCollected;
    referee.collectChar();
    const int wanted = KovoLevelParserXML::currentLevelVo.CharCount;
    log::debug("call new character  {} of {}", referee.charsCollected, wanted);
    if (referee.charsCollected >= wanted) return;
    log::debug("call new!!");
    referee.callNewCharpiece = true;
}

bool Board::panelHit() {
    if (panel->gotHit()) isActive = true;
    return isActive;
}

void Board::SplashDamage() {
    if (panel->splashDamage()) isActive = true;
    if (isFilled()) pd()->splashDamage(*this);
}

// A conversion comes a moment after its cause, and by then the cell may hold something else, or nothing.
bool Board::isConvertible() const {
    return _piece && !_piece->mustBeCollected();
}

void Board::convertToSpecial(PieceDefinition& kind) {
    if (!isConvertible()) return;
    convertToSpecial(kind, _piece->slotNum);
    announce(play::SpecialMade{*this});
}

void Board::convertToSpecial(PieceDefinition& kind, int newSlotNum) {
    if (isFilled() && isConvertible()) pd()->performPower(arrayRef);
    convertToSpecialNoDestroy(kind, newSlotNum);
}

void Board::convertToSpecialNoDestroy(PieceDefinition& kind, int newSlotNum) {
    if (!isConvertible()) return;
    _piece->destroy();
    _piece->slotNum = newSlotNum;
    _piece->specialMe(kind);
}

void GameManager::destroyInTime(Cell arrayRef, float delay, int mScore) {
    start(destroyInTimeRoutine(board[arrayRef], delay, mScore));
}

Routine GameManager::destroyInTimeRoutine(Board& target, float delay, int mScore) {
    if (target.isFilled() && target.piece()->markedForDestroy) co_await nextFrame();
    co_await seconds(delay);

    target.isBeingDelayed = false;
    if (target.isFilled() && target.pd()->isDestructible) increaseScore(mScore, target.arrayRef);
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
    if (!target.isFilled()) {
        target.isFalling = false;
        co_await nextFrame();
    }
    const std::shared_ptr<GamePiece> doomed = target.piece();
    if (!doomed) co_return;
    if (doomed->markedForDestroy) co_await nextFrame();
    doomed->markedForDestroy = true;
    if (PieceTracker* tracker = doomed->tracker()) tracker->setEnabled(false);
    co_await seconds(delay);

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
    piece->justCreated = false;
    piece->master->isActive = true;
}

void GameManager::splashFromHere(Cell arrayRef) {
    for (Board* neighbour : board[arrayRef].allNeighbourBoards) neighbour->SplashDamage();
}

Routine GameManager::destZar(std::shared_ptr<GamePiece> pcc) {
    co_await seconds(1.3f);
    if (pcc && pcc->thisPiece) pcc->destroy();
}

Routine GameManager::activobj(Cell at) {
    co_await seconds(0.5f);
    board[at].isActive = true;
}

}  // namespace tarnwick
