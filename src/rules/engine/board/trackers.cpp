// The touches that the cells' pieces and panels take: the trackers are declared at the engine's root, so that a cell,
// its piece and its panel see only what a tracker holds, and defined here, beside the cells that they reach.
#include "rules/engine/panel_tracker.h"
#include "rules/engine/piece_tracker.h"

#include <algorithm>

#include "platform/scene/collider.h"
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

    if (!gm.armedPowers().takeTouch(gm.board[arrayRef])) {
        dragOrigin = arrayRef;
        isBeingDragged = true;
    }
}

void PieceTracker::onPointerEnter() {
    if (!isBeingDragged || dragOrigin == arrayRef) return;
    if (Board::IsShuffling || BoardState::gamePaused || !BoardUtils::wc->CanMakeMove()) return;
    BoardState& gm = *BoardUtils::gm;
    if (gm.board[dragOrigin].isNeighbourOf(gm.board[arrayRef])) {
        announce(play::SwapTried{});
        gm.draggedFromHere(dragOrigin, arrayRef);
    }
    isBeingDragged = false;
}

void PieceTracker::onPointerTap() {
    if (!BoardState::gamePaused) BoardRelay::onPieceClick(arrayRef);
}

void PieceTracker::ZarekSwap(Cell from, Cell to) {
    BoardState& gm = *BoardUtils::gm;
    if (!gm.board.contains(to) || !gm.board[from].isNeighbourOf(gm.board[to])) return;
    ZarekCharswitch = true;
    gm.draggedFromHere(from, to);
    ZarekCharswitch = false;
}

bool PieceTracker::IsBlockerPanel(const PanelDefinition* panelDefinition) {
    return dynamic_cast<const RockPanel*>(panelDefinition) || dynamic_cast<const LockedPanel*>(panelDefinition) ||
           dynamic_cast<const ShadedPanel*>(panelDefinition) || dynamic_cast<const FrostPanel*>(panelDefinition);
}

namespace {

// A panel's collider. It has an object of its own, so that it lies behind the piece even when the panel is in front.
class PanelTouchArea : public Collider {
    void onPointerTap() override { BoardRelay::onPanelClick(object().parent()->get<PanelTracker>()->arrayRef); }
};

}  // namespace

void PanelTracker::onEnable() {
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
