/*
 * Turns a touch on a cell into the effect of the selected power. A touch is held for a short
 * delay, then the selection, the cell and the stock are checked, the effect is applied and one of
 * the power is spent; a second delay ends the selection. The free switch skips the first delay and
 * is spent elsewhere, and the lollipop's blow lands later still, after its swing. The delayed
 * steps are kept as tasks, so that a change of selection can drop those that belong to the old
 * one.
 */
#include "rules/pieces/power_dispatcher.h"

#include "platform/log.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/bomb_piece.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/line_claims.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/stripes.h"
#include "rules/pieces/treasure.h"

namespace tarnwick {
namespace {

// From a touch to its effect, which leaves time for a tap to reach the cell's panel first; and from the effect to the
// end of the selection.
constexpr float dispatchDelay = 0.5f;

// The power stays selected for another cell.
bool cannotReach(Power power, const Board& cell) {
    const bool locked = dynamic_cast<LockedPanel*>(cell.panel->pnd);
    const bool frozen = dynamic_cast<FrostPanel*>(cell.panel->pnd);
    // No power reaches an empty cell. makedelay asks this first, so the functions that apply runs
    // at once can read the cell's piece without a check of their own.
    return !cell.isFilled() || (power == Power::MagicBall && locked) ||
           (power == Power::ColourChanger && (locked || frozen));
}

// The selection ends and nothing is spent.
bool refusesTreasures(Power power) {
    return power == Power::MagicBall || power == Power::ZipZap || power == Power::GridBomb ||
           power == Power::ColourChanger;
}

void collectIfTreasure(const GamePiece& piece) {
    // delist answers true only the first time, so a treasure counted as the lollipop starts its
    // swing is not counted again when the blow lands.
    if (delist(BoardUtils::wc->treasureList, piece)) ++BoardUtils::wc->treasuresCollected;
}

void useMagicBall(Board& cell) {
    constexpr float delay = 0.5f;
    SpecialFive& ball = *SpecialFive::mee;
    const PieceDefinition* kind = cell.pd();
    const int colour = cell.piece()->slotNum;

    if (isStripe(kind))
        ball.specialfive_zar(cell, colour, isA<VerticalPiece>(kind));
    else if (isA<BombPiece>(kind))
        ball.specialfive_zar_bomb(cell, colour, delay);
    else if (isCharacter(kind))
        cell.forceDestroyBox();
    else if (isA<SpecialFive>(kind))
        ball.BlastFullBoard(cell.arrayRef);
    else
        ball.specialfive_powerup(cell, colour, delay);
    cell.panelHit();
}

// A special that has survived the strike on its cell goes off all the same.
void blastIfBomb(const Board& cell) {
    if (isA<BombPiece>(cell.pd())) BombPiece::mee->doBombPower(cell.arrayRef, BombPiece::blastRadius);
}

void useRowRocket(Board& cell) {
    if (!isA<SpecialFive>(cell.pd()) && !isA<BombPiece>(cell.pd())) cell.forceDestroyBox();
    blastIfBomb(cell);
    if (isA<VerticalPiece>(cell.pd())) VerticalPiece::mee->doVerticalPower(cell.arrayRef);
    HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
}

void useColumnRocket(Board& cell) {
    if (!isA<SpecialFive>(cell.pd())) cell.forceDestroyBox();
    blastIfBomb(cell);
    if (isA<HorizontalPiece>(cell.pd())) HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
    VerticalPiece::mee->doVerticalPower(cell.arrayRef);
}

void useZipZap(Board& cell) {
    cell.forceDestroyBox();
    blastIfBomb(cell);
    HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
    VerticalPiece::mee->doVerticalPower(cell.arrayRef);
}

void useGridBomb(Board& cell) {
    BombPiece& bomb = *BombPiece::mee;
    // The kind and the position are read before any strike. The wider radius in the last branch
    // therefore depends on the bomb that was touched, not on what the strike leaves in the cell.
    const PieceDefinition* kind = cell.pd();
    const Cell at = cell.arrayRef;

    if (isStripe(kind)) {
        bomb.HorizontalBomb(at, at);
        bomb.VerticleBomb(at, at);
        cell.forceDestroyBox();
    } else if (isA<SpecialFive>(kind)) {
        bomb.ZarBombFive(at, at);
        cell.forceDestroyBox();
    } else {
        cell.forceDestroyBox();
        bomb.doBombPower(at, isA<BombPiece>(kind) ? BombPiece::mergedBlastRadius : BombPiece::blastRadius);
    }
}

void beginFreeSwap(const Board& cell) {
    ExtraPack::Switchfreely = true;
    ExtraPack::SwitchingFree = true;
    // The touched cell is set up as the start of a drag already under way, so the player can go
    // straight on to the swap. Switchfreely stays up until StripPowers::freeSwapSpent lowers it.
    PieceTracker::dragOrigin = cell.arrayRef;
    PieceTracker::isBeingDragged = true;
}

}  // namespace

void PowerDispatcher::touch(Board& cell) {
    if (BoardUtils::wc->btimedone) return;  // The offer waits for a power, so none may begin once the time is up.
    // A free swap goes ahead at once, because the drag that makes it may already follow this
    // touch.
    if (Extrapack_btns::isSelected(Power::FreeSwitch)) return makedelay(cell);
    if (dispatch_.pending()) return;
    log::debug("delay");
    dispatch_ = after(dispatchDelay, [this, &cell] { makedelay(cell); });
}

void PowerDispatcher::onCreate() {
    mee = this;
    Extrapack_btns::selectionEndedEvent.subscribe(*this, &PowerDispatcher::forgetTouch);
}

// Without this, a touch taken for the old selection would go off with the new power, and the old
// end of selection would cut the new one short. The swing is left to run, since its lollipop has
// already been spent.
void PowerDispatcher::forgetTouch() {
    dispatch_.cancel();
    deselection_.cancel();
}

void PowerDispatcher::makedelay(Board& cell) {
    const std::optional<Power> power = powerNamed(Extrapack_btns::selectedPowerIs);
    if (power && Extrapack_btns::isArmed(*power)) {
        // This leaves before an end to the selection is scheduled, and with no dispatch pending
        // any more the next touch is taken afresh.
        if (cannotReach(*power, cell)) return;

        if (BoardUtils::wc->isGameOver || (refusesTreasures(*power) && isA<TreasurePiece>(cell.pd())))
            Extrapack_btns::commonCodeForPowerUps();
        else if (BoosterStrip::isEnabled(*power) && ExtraPack::stockOf(*power) > 0)
            apply(*power, cell);
    }
    // A touch at 0 s takes effect at 0.5 s and the selection ends at 1 s. The end is scheduled
    // even when nothing was applied, as with an empty stock, and one that is already pending is
    // not put off by a further call.
    if (!deselection_.pending()) deselection_ = after(dispatchDelay, &PowerDispatcher::makedelay_power);
}

void PowerDispatcher::makedelay_power() {
    Extrapack_btns::selectedPowerIs = Extrapack_btns::noPower;
}

void PowerDispatcher::apply(Power power, Board& cell) {
    // Announced before the stock changes, and for a free switch even if no swap follows.
    announce(play::PowerUsed{power});

    switch (power) {
        case Power::FreeSwitch: beginFreeSwap(cell); return;  // The swap spends it, if one follows.
        case Power::Lollipop: useLollipop(cell); break;
        case Power::MagicBall: useMagicBall(cell); break;
        case Power::RowRocket: useRowRocket(cell); break;
        case Power::ColumnRocket: useColumnRocket(cell); break;
        case Power::ZipZap: useZipZap(cell); break;
        case Power::GridBomb: useGridBomb(cell); break;
        case Power::ColourChanger:
            SpecialFive::mee->colorChange_zarek(cell, cell.piece()->slotNum);
            cell.panelHit();
            // The task is not kept in a member, so forgetTouch has no hold on this later step.
            after(3, &PowerDispatcher::changecolor);
            break;
    }
    ExtraPack::spend(power);
}

void PowerDispatcher::useLollipop(Board& cell) {
    constexpr float swingTime = 1;
    BoosterStrip::obj->swingLollipop(cell.position);

    const std::shared_ptr<GamePiece> piece = cell.piece();
    if (!isA<TreasurePiece>(piece->pd)) {
        // An ordinary blow belongs to the cell: it strikes whatever is there a second later, even
        // if the piece first touched has fallen away.
        swing_ = after(swingTime, [this, &cell] { AfterLollyPopAnim(cell); });
        return;
    }
    // A treasure counts at once, so the blow must find it wherever it falls.
    collectIfTreasure(*piece);
    // The captured pointer keeps the record alive through the swing. If the treasure has left the
    // board by then, no blow falls.
    swing_ = after(swingTime, [this, piece] {
        if (isOnBoard(*piece)) AfterLollyPopAnim(*piece->master);
    });
}

// The smashed piece counts as a cleared one: it flies to its goal and scores its kind's points.
void PowerDispatcher::AfterLollyPopAnim(Board& cell) {
    if (!cell.isFilled()) return cell.forceDestroyBox();
    const std::shared_ptr<GamePiece> piece = cell.piece();
    collectIfTreasure(*piece);
    // Whether the piece counts, and for how much, is settled before the strike can change it. The
    // score waits until afterwards and is given only if thisPiece is empty by then. A piece
    // already marked for destruction earns nothing here.
    const bool counts = piece->pd->isDestructible && !piece->markedForDestroy;
    const int points = piece->pd->scorePerCube;
    if (counts) cell.gm->flyToGoals(*piece);
    cell.forceDestroyBox();
    if (counts && !piece->thisPiece) GameManager::mee->increaseScore(points, cell.arrayRef);
}

void PowerDispatcher::changecolor() {
    ExtraPack::mee->colorbomb();
}

}  // namespace tarnwick
