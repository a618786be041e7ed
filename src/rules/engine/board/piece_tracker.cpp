/*
 * Turns touches on a piece into moves. A press remembers its cell, and the pointer's entry into
 * another cell asks the engine for a swap if the two are neighbours. A tap goes to the relay
 * instead, and ZarekSwap asks for a swap without a drag.
 */
#include "rules/engine/piece_tracker.h"

#include "rules/engine/armed_powers.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {

void PieceTracker::onPointerDown() {
    if (BoardState::gamePaused) return;
    BoardState& gm = *BoardUtils::gm;
    gm.audioScript->switchSoundFx.play();  // The slot obeys the sound switch.
    if (gm.selecetedcandyobj) {
        gm.selecetedcandyobj->setActive(true);
        gm.selecetedcandyobj->setPosition(object().position());
    }

    // A touch that an armed power takes starts no drag.
    if (!gm.armedPowers().takeTouch(gm.board[arrayRef])) {
        dragOrigin = arrayRef;
        isBeingDragged = true;
    }
}

void PieceTracker::onPointerEnter() {
    if (!isBeingDragged || dragOrigin == arrayRef) return;
    // These refusals leave the drag alive, so entering a cell later can still make the move.
    if (Board::IsShuffling || BoardState::gamePaused || !BoardUtils::wc->CanMakeMove()) return;
    BoardState& gm = *BoardUtils::gm;
    if (gm.board[dragOrigin].isNeighbourOf(gm.board[arrayRef])) {
        announce(play::SwapTried{});
        gm.draggedFromHere(dragOrigin, arrayRef);
    }
    // Entering a cell that is no neighbour uses up the drag too, so one press gives at most one
    // swap.
    isBeingDragged = false;
}

void PieceTracker::onPointerTap() {
    if (!BoardState::gamePaused) BoardRelay::onPieceClick(arrayRef);
}

void PieceTracker::ZarekSwap(Cell from, Cell to) {
    BoardState& gm = *BoardUtils::gm;
    // The grid doesn't check its index: on a board 4 high, (1, 4) would read the cell of (2, 0).
    // `from` has to be on the board already.
    if (!gm.board.contains(to) || !gm.board[from].isNeighbourOf(gm.board[to])) return;
    // Raised only during the call, so that what runs inside it can tell this swap from a drag.
    ZarekCharswitch = true;
    gm.draggedFromHere(from, to);
    ZarekCharswitch = false;
}

// False for null, and for kinds that derive straight from RuledPanel, such as dummyFrostPanel and
// bearRescue.
bool PieceTracker::IsBlockerPanel(const PanelDefinition* panelDefinition) {
    return dynamic_cast<const RockPanel*>(panelDefinition) || dynamic_cast<const LockedPanel*>(panelDefinition) ||
           dynamic_cast<const ShadedPanel*>(panelDefinition) || dynamic_cast<const FrostPanel*>(panelDefinition);
}

}  // namespace tarnwick
