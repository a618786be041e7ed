/*
 * Carries a cell through a level: it is linked to its neighbours, filled, scanned for lines, hit,
 * converted and reshuffled. Pieces arrive through the spawning methods or the reshuffle, and a
 * blow goes first to the piece's own power, then to its panel and its record. The cell shares its
 * piece record with routines and lists, so code that fires a power or waits looks at the record
 * again afterwards. The flags for falling and for the next scan are the cell's own and outlast the
 * piece. Neighbours have to be linked before any run or direction is asked for.
 */
#include "rules/engine/board/board_cell.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween/tween.h"
#include "rules/engine/armed_powers.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"

namespace tarnwick {
namespace {

// By BoardDirection.
constexpr std::array links{&Board::top,         &Board::bottom,     &Board::left,    &Board::right,
                           &Board::bottomRight, &Board::bottomLeft, &Board::topLeft, &Board::topRight};

// In the coordinates of the parent of the engine's object, unlike localPos.
constexpr Vec3 shuffleBoxOpening{7.4f, -15, 0};

}  // namespace

Board::Board(BoardState& engine, Cell place, Vec3 local)
    : position(engine.object().toWorld(local)), localPos(local), arrayRef(place), gm(&engine) {
    const Template& label = BoardUtils::vm->scoreHUD;
    if (label) scoreHUD = instantiate(label, position, &engine.object()).get<HUDPopUp>();
    if (!scoreHUD) log::debug("Cell ({}, {}) has no score label", place.x, place.y);
}

// Only the new link is made: a cell that held the record before goes on sharing it until its own
// piece is set.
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

// The piece and the panel get their objects first, so both kinds' start hooks find them in place.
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

// The piece stays undressed until init, so setSpecialPiece can still change its kind and colour
// without replacing an object.
void Board::createObject(PieceDefinition& kind, int skinNum) {
    place(kind, skinNum, position);
    isFalling = false;
}

// Reuses the record already in the cell, so the colour dealt earlier stays unless a branch below
// replaces it. The cell must therefore hold a record.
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
    // Subtracting the offset puts the start on the opposite side: an offset of (0, -2) shows the
    // piece 2 units above the cell.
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

// With nothing to slide there is no arrival to wait for, so the cell stops falling at once.
// Otherwise the flag is left as it is.
void Board::applyTweening(float dropSpeed) {
    if (!isFilled() || !_piece->thisPiece) {
        isFalling = false;
        return;
    }
    // The record takes the cell's centre at once, while its object is still on the way there.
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

// To be called once for each cell, when the grid is complete: it keeps addresses of other cells,
// and a second call would list each neighbour twice.
void Board::initNeighbourReferences() {
    for (const BoardDirection direction : neighboursOf(gm->boardType)) {
        const Cell next = stepFrom(arrayRef, direction, gm->boardType);
        if (!gm->board.contains(next)) continue;
        this->*links[static_cast<std::size_t>(direction)] = &gm->board[next];
        allNeighbourBoards.push_back(&gm->board[next]);
    }
}

Board* Board::boardEnumToReference(BoardDirection bd) const {
    return this->*links[static_cast<std::size_t>(bd)];
}

// Distance 1 is the next cell, and 3 follows three links. Anything below 1 also gives the next
// cell, and running off the edge gives null.
Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
    Board* reached = boardEnumToReference(bd);
    while (reached && --distance > 0) reached = reached->boardEnumToReference(bd);
    return reached;
}

std::vector<Board*> Board::getAllBoardInDirection(BoardDirection bd) const {
    std::vector<Board*> cells;
    for (Board* next = boardEnumToReference(bd); next; next = next->boardEnumToReference(bd)) cells.push_back(next);
    return cells;
}

bool Board::isNeighbourOf(const Board& other) const {
    return std::ranges::count(allNeighbourBoards, &other) > 0;
}

// The cell itself is not tested, so a colour can be tried that it does not hold. One match to the
// left and one to the right make a line of three with it.
int Board::runLength(BoardDirection bd, int colour) const {
    int length = 0;
    for (Board* next = boardEnumToReference(bd); next && next->canBeMatchedAs(colour);
         next = next->boardEnumToReference(bd))
        ++length;
    return length;
}

// Goals, splash and the climber count all read the kind, so they come before destroy, which
// empties the record.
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

// Neither the panel, the kind nor a new special's protection is asked here. Only a piece already
// marked, or one whose power takes over, is passed over.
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

// The way out for a piece that powerTakesOver has marked, which the two methods above skip. Its
// power is not fired again, and the panel is hit even if the piece has gone.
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
    // The power may empty or replace the cell's piece while it runs. This copy keeps the record
    // alive and allows the comparison below.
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
    // With 2 wanted, the first climber collected calls for another and the second does not.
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
    // An emptied record has no kind, and so no power to fire.
    if (isFilled() && isConvertible()) pd()->performPower(arrayRef);
    // Convertibility is tested again inside, because the power just fired may have changed what
    // the cell holds.
    convertToSpecialNoDestroy(kind, newSlotNum);
}

void Board::convertToSpecialNoDestroy(PieceDefinition& kind, int newSlotNum) {
    if (!isConvertible()) return;
    // Destroyed while it still has its old kind and colour, so that it is counted as what it was.
    // The same record then becomes the special.
    _piece->destroy();
    _piece->slotNum = newSlotNum;
    _piece->specialMe(kind);
}

// A filled cell keeps its record and sends the object through the box. An empty one gets a new
// piece in place, without a flight.
void Board::reset(PieceDefinition& kind, int skinNum) {
    if (!panel->isFillable()) return;
    if (isFilled()) {
        _piece->resetMe(kind, skinNum);
        gm->start(shuffleEffect(_piece->thisPiece));
    } else {
        place(kind, skinNum, position);
        _piece->init();
    }
    isFalling = false;
    isActive = true;
}

// Each piece is away equally long, so they return in the order they left: with 50 pieces, 1.7 +
// 0.02 * 50 = 2.7 seconds.
float Board::shuffleTimeAway(int pieceCount) {
    return 1.7f + shuffleStagger * static_cast<float>(pieceCount);
}

// The piece flies into the shuffle box, and back out when its turn comes.
Routine Board::shuffleEffect(Ref<Object> gp) const {
    const std::shared_ptr<const GamePiece> flown = _piece;
    const Vec3 box = gm->object().parent()->toWorld(shuffleBoxOpening);
    // Read before the shrinking starts, since the way back has to restore this size.
    const float scaleVall = gp->localScale.x;
    tween::moveTo(*gp, {box.x, box.y}, shuffleFlightTime).linear();
    // Starts 0.2 seconds into the 0.4 second flight and lasts 0.2, so the piece vanishes just as
    // it reaches the box.
    tween::scaleTo(*gp, {0, 0}, shuffleFlightTime / 2).delay(shuffleFlightTime / 2).linear();
    co_await seconds(shuffleTimeAway(gm->noOfShufflePieces));

    // A power that was under way may have destroyed it, and the pool lent its object to another piece.
    if (!gp || flown->thisPiece != gp) co_return;
    tween::scaleTo(*gp, {scaleVall, scaleVall}, 0.3f).linear();
    // The position is read after the wait, so the piece flies to where its record belongs by then.
    tween::moveTo(*gp, {flown->position.x, flown->position.y}, shuffleFlightTime).linear();
}

// One run ends the shuffle for all cells, as they share the flag. It does not watch the flights,
// so the wait has to cover the last: with 50 pieces that one leaves at 0.98 seconds and lands at
// 0.98 + 2.7 + 0.4 = 4.08.
Routine Board::shuffleAnimCompleted(float waitTime) {
    co_await seconds(waitTime);
    IsShuffling = false;
}

}  // namespace tarnwick
