/*
 * Clears the whole board from a blaster's cell, either when the piece is set off or when a swap
 * merges it. Both paths end in doPower6Match, the swap's after a wait of gemSwitchSpeed.
 */
#include "rules/pieces/blaster.h"

#include "rules/engine/game_manager/game_manager.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/sweeps.h"

namespace tarnwick {

void SpecialSix::takeRoot(Board& root, Runs&) {
    root.convertToSpecial(*gm().pieceTypes.at(specialLeftBy(pieceKind::blaster)), 0);
    root.panelHit();
    gm().lockJustCreated(root.arrayRef, newSpecialLock);
}

bool SpecialSix::performPower(Cell arrayRef) {
    doPower6Match(arrayRef);
    return false;
}

bool SpecialSix::powerMatched(Cell posA, Cell posB, bool execute, PieceDefinition&, PieceDefinition& otherPd) {
    // A merge that does not clear the board is refused here, and nothing starts.
    if (mergeTakenBy(*this, &otherPd).clearing != MergeClearing::board) return false;
    if (execute) start(doPower6Merge(posA, posB));
    return true;
}

Routine SpecialSix::doPower6Merge(Cell from, Cell to) {
    gm().mergePieces(from, to, false);
    co_await seconds(gm().gemSwitchSpeed);
    doPower6Match(to);
}

void SpecialSix::doPower6Match(Cell pos) {
    constexpr int scorePerCell = 50;
    blastBoard(pos, scorePerCell);
}

}  // namespace tarnwick
