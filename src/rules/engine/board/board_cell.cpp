#include "rules/engine/board/board_cell.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween/tween.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/piece_tracker.h"

namespace tarnwick {

Board::Board(BoardState& engine, Cell place, Vec3 local)
    : position(engine.object().toWorld(local)), localPos(local), arrayRef(place), gm(&engine) {
    const Template& label = BoardUtils::vm->scoreHUD;
    if (label) scoreHUD = instantiate(label, position, &engine.object()).get<HUDPopUp>();
    if (!scoreHUD) log::debug("Cell ({}, {}) has no score label", place.x, place.y);
}

void Board::setPiece(std::shared_ptr<GamePiece> newPiece) {
    _piece = std::move(newPiece);
    if (_piece) _piece->master = this;
}

void Board::setJustCreated(bool locked) {
    if (isFilled()) _piece->justCreated = locked;
}

// The panel is asked first, and always: a portal sends its piece through when it is asked.
bool Board::replacementNeeded() const {
    return panel->allowsGravity() && isVacant();
}

bool Board::allowGravity() const {
    return isFilled() && !isFalling && pd()->allowGravity && panel->isStealable();
}

bool Board::canBeMatched() const {
    return isFilled() && !pd()->isSpecial && !_piece->justCreated && !_piece->markedForDestroy && panel &&
           panel->isMatchable();
}

bool Board::canBeSwapped() const {
    if (!isFilled() || isFalling || !panel->isSwitchable()) return false;
    const PieceTracker* tracker = _piece->tracker();
    return tracker && tracker->enabled();
}

void Board::init() {
    if (_piece) _piece->init();
    panel->initPanels();
    if (isFilled()) pd()->onGameStart(*this);
    if (panel->pnd) panel->pnd->onGameStart(*this);
}

void Board::place(PieceDefinition& kind, int skinNum, Vec3 shownAt) {
    setPiece(std::make_shared<GamePiece>(&kind, this, skinNum, shownAt));
    isActive = true;
}

void Board::createObject(PieceDefinition& kind, int skinNum) {
    place(kind, skinNum, position);
    isFalling = false;
}

void Board::setSpecialPiece(PieceDefinition& kind, int timerVal) {
    if (!panel->pnd->hasStartingPiece) return;
    _piece->removePiece();
    _piece->pd = &kind;
    if (holds(pieceKind::timerBomb)) {
        log::debug("This is timer bomb piece{}", timerVal);
        gm->BombTimer[arrayRef] = timerVal;
    }
    // Left until the piece is dressed, this would come after the repairs and could make a line at the start.
    if ((holds(pieceKind::climber) || holds(pieceKind::timerBomb)) && _piece->slotNum >= colourSlot::characterCount)
        _piece->slotNum = randomInt(0, colourSlot::characterCount);
    if (!kind.isSpecial) return;
    const bool choosesOwnColour = holds(pieceKind::colourBall) || holds(pieceKind::blaster);
    _piece->slotNum = choosesOwnColour ? kind.skinToUseDuringSpawn(arrayRef) : randomInt(0, gm->NumOfActiveType + 1);
}

void Board::spawnNew(PieceDefinition& kind, Vec3 offset, float dropSpeed, int skinNum) {
    place(kind, skinNum, position - offset);
    _piece->init();
    applyTweening(dropSpeed);
    // It starts outside the frame, where it would otherwise appear out of nothing.
    tween::fadeFrom(*_piece->thisPiece, 0, dropSpeed).ease(Ease::OutQuad);
}

void Board::spawnNewAppear(PieceDefinition& kind, float appearSpeed, int skinNum) {
    place(kind, skinNum, position);
    _piece->init();
    tween::scaleFrom(*_piece->thisPiece, {0, 0}, appearSpeed).linear();
}

void Board::applyTweening(float dropSpeed) {
    if (!isFilled() || !_piece->thisPiece) {
        isFalling = false;
        return;
    }
    _piece->position = position;
    _piece->tracker()->arrayRef = arrayRef;
    tween::moveTo(*_piece->thisPiece, {position.x, position.y}, dropSpeed).linear();
}

void Board::applyTweeningAfterEffects() {
    if (isFilled() && _piece->thisPiece)
        tween::punchScale(*_piece->thisPiece, {-0.5f, 0.5f}, 1);
    else
        isFalling = false;
}

}  // namespace tarnwick
