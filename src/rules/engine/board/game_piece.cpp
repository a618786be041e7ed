/*
 * Gives a piece its object and takes it away again, while the record itself lives on. Dressing
 * releases any old object, takes a new one for the kind and colour, and lets the kind adjust it. A
 * piece leaves the board either through destroy, which counts and animates it, or through
 * removePiece, which does neither; both drop the kind and release the object. A null kind marks
 * the record as empty.
 */
#include "rules/engine/board/board_cell.h"

#include "platform/random.h"
#include "platform/reuse/pool.h"
#include "platform/scene/collider.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"

namespace tarnwick {
namespace {

template <class T>
T& getOrAdd(Object& object) {
    T* existing = object.get<T>();
    return existing ? *existing : object.add<T>();
}

}  // namespace

bool GamePiece::isKind(int kind) const {
    return pd == master->gm->pieceTypes[kind];
}

bool GamePiece::mustBeCollected() const {
    return isKind(pieceKind::treasure) || isKind(pieceKind::climber);
}

bool GamePiece::hasTag(std::string_view tag) const {
    return thisPiece && thisPiece->tag == tag;
}

PieceTracker* GamePiece::tracker() const {
    return thisPiece ? thisPiece->get<PieceTracker>() : nullptr;
}

// Brings the colour within what the kind comes in, and gives the skin to wear.
int GamePiece::settleSkin() {
    const bool ending = master->gm->gameState == GameState::GameFinalizing;
    // Only the skin differs here: slotNum stays mergeObject, so the piece keeps its identity in
    // the merge game. While the game is finalizing this case is skipped.
    if (BoardUtils::wc->ismergeGame && slotNum == colourSlot::mergeObject && !ending)
        return colourSlot::mergeFirstStage;
    if (isKind(pieceKind::climber) || isKind(pieceKind::timerBomb)) {
        // A character already in range is kept, so dressing the piece again does not change who it
        // is. The upper end of the draw is excluded.
        if (slotNum >= colourSlot::characterCount) slotNum = randomInt(0, colourSlot::characterCount);
    } else if (isKind(pieceKind::treasure)) {
        slotNum = colourSlot::treasure;
    }
    return slotNum;
}

void GamePiece::dressMe() {
    destroyCall();
    if (!pd) return;

    const BoardState& gm = *master->gm;
    Object& holder = gm.pieceHolder ? *gm.pieceHolder : gm.object();
    Object& look = BoardUtils::isPooling()
                       ? Pool::named(BoardUtils::piecePoolName).spawn(pd->getSkin(settleSkin()), position, &holder)
                       : instantiate(pd->getSkin(slotNum), position, &holder);
    thisPiece = look;
    // Objects from the pool may already have these components, perhaps switched off or naming
    // another cell, so both are looked up before being added and then set.
    getOrAdd<Collider>(look).setEnabled(true);
    getOrAdd<PieceTracker>(look).arrayRef = master->arrayRef;
    pd->onPieceCreated(*this);
    BoardUtils::autoScalePadded(look);
    pd->extraPiecePositioning(look);
}

void GamePiece::destroyCall() {
    if (!thisPiece) return;
    if (BoardUtils::isPooling()) {
        // Enabled before the object goes back, so that its next user does not get a sleeping
        // tracker. dressMe gave the object this tracker.
        tracker()->setEnabled(true);
        Pool::named(BoardUtils::piecePoolName).despawn(*thisPiece);
    } else {
        thisPiece->destroy();
    }
    thisPiece = nullptr;
}

void GamePiece::destroy() {
    // A record without a kind has nothing to count or report, so destroying it again after
    // forgetKind only releases an object.
    if (!pd) return destroyCall();

    BoardState& gm = *master->gm;
    // Specials count for no colour. For other pieces slotNum must be an index of matchCount, or
    // at() throws.
    if (!pd->isSpecial) ++gm.matchCount.at(slotNum);
    // The end bonus waits on a ball that it has set off.
    if (isKind(pieceKind::colourBall) && gm.gameState != GameState::GameActive) LevelGoals::prevY = -1;
    // The kind has to be told before forgetKind clears pd. The colour outlasts that call, so the
    // animation can still use slotNum.
    pd->onPieceDestroyed(*this);
    forgetKind();
    gm.animScript->doAnim(animType::GLOBALDESTROY, master->arrayRef, slotNum);
    destroyCall();
    // No refill may follow to say so: the cell may lie under a blocker.
    gm.notifyBoardHasChanged();
}

void GamePiece::removePiece() {
    forgetKind();
    destroyCall();
}

// A treasure that is gone must leave the referee's list, or no other would come in its place.
void GamePiece::forgetKind() {
    // This test reads pd and therefore has to come before it is cleared.
    if (isKind(pieceKind::treasure))
        std::erase_if(BoardUtils::wc->treasureList, [this](const auto& listed) { return listed.get() == this; });
    pd = nullptr;
}

void GamePiece::resetMe(PieceDefinition& pieceType, int skinNum) {
    // Such a kind keeps its type, colour and object through a reset.
    if (pd && pd->ignoreReset) return;
    pd = &pieceType;
    slotNum = skinNum;
    dressMe();
}

void GamePiece::specialMe(PieceDefinition& specialType) {
    // slotNum is left alone, so a converted piece starts from the colour it had.
    if (mustBeCollected()) return;
    pd = &specialType;
    dressMe();
}

}  // namespace tarnwick
