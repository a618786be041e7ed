/*
 * Turns pointer events on pieces and panels into requests to the board. A press goes to an armed
 * power or else begins a drag, and entering a neighbouring cell then asks for a swap. The drag's
 * origin and flag are shared between trackers, because the press and the entry reach different
 * pieces.
 */
#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/collider.h"
#include "presentation/sound_player.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/panel_tracker.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

// A panel's collider. It has an object of its own, so that it lies behind the piece even when the panel is in front.
class PanelTouchArea : public Collider {
    void onPointerTap() override { BoardRelay::onPanelClick(object().parent()->get<PanelTracker>()->arrayRef); }
};

}  // namespace

void PieceTracker::onPointerDown() {
    if (GameManager::gamePaused) return;
    GameManager& gm = *GameManager::mee;
    gm.audioScript->switchSoundFx.play();  // The slot obeys the sound switch.
    if (gm.selecetedcandyobj) {
        gm.selecetedcandyobj->setActive(true);
        gm.selecetedcandyobj->setPosition(object().position());
    }

    // A touch that a power takes begins no drag.
    if (!gm.armedPowers().takeTouch(gm.board[arrayRef])) {
        dragOrigin = arrayRef;
        isBeingDragged = true;
    }
}

void PieceTracker::onPointerEnter() {
    // Coming back into the cell where the drag began does not end it.
    if (!isBeingDragged || dragOrigin == arrayRef) return;
    if (Board::IsShuffling || GameManager::gamePaused || !BoardUtils::wc->CanMakeMove()) return;
    GameManager& gm = *GameManager::mee;
    if (gm.board[dragOrigin].isNeighbourOf(gm.board[arrayRef])) {
        announce(play::SwapTried{});
        gm.draggedFromHere(dragOrigin, arrayRef);
    }
    // Reaching another cell ends the drag even when it is no neighbour or the swap is refused, so
    // one press tries at most one swap.
    isBeingDragged = false;
}

void PieceTracker::onPointerTap() {
    if (!GameManager::gamePaused) BoardRelay::onPieceClick(arrayRef);
}

// The engine watches for the release itself, because the touched piece may be gone by then.
void GameManager::onUpdate() {
    if (!input::pointer().released) return;
    PieceTracker::isBeingDragged = false;
    if (selecetedcandyobj) selecetedcandyobj->setActive(false);
}

void PieceTracker::ZarekSwap(Cell from, Cell to) {
    GameManager& gm = *GameManager::mee;
    if (!gm.board.contains(to) || !gm.board[from].isNeighbourOf(gm.board[to])) return;
    // The flag need not outlast the call: draggedFromHere reads it at once and hands the sliding
    // routine a copy.
    ZarekCharswitch = true;
    gm.draggedFromHere(from, to);
    ZarekCharswitch = false;
}

bool PieceTracker::IsBlockerPanel(const PanelDefinition* panelDefinition) {
    // A null definition fails all four casts and so counts as no blocker.
    return dynamic_cast<const RockPanel*>(panelDefinition) || dynamic_cast<const LockedPanel*>(panelDefinition) ||
           dynamic_cast<const ShadedPanel*>(panelDefinition) || dynamic_cast<const FrostPanel*>(panelDefinition);
}

void PanelTracker::onEnable() {
    // The area is made on the first enabling only, and is measured before the panel is scaled
    // below.
    if (!touchArea_) {
        touchArea_ = object().addChild("PanelTouchArea", {0, 0, 10});
        const Vec2 natural = BoardUtils::findObjectBounds(object()).size;
        touchArea_->add<PanelTouchArea>().size = Vec2{std::max(natural.x, natural.y)};
    }
    if (!BoardUtils::gm) return;
    if (BoardUtils::gm->boardType == BoardType::Hexagon)
        BoardUtils::autoScaleHexagon(object());
    else
        BoardUtils::autoScale(object());
}

}  // namespace tarnwick
