/*
 * Runs the colour ball's sequences as routines that throw orbs at the pieces of one colour and
 * then clear them, or turn them into stripes or bombs and set those off in turn. performPower and
 * powerMatched pick a sequence and start it; two balls together skip the orbs and blast the board.
 * The routines share aa as the orbs' starting point, effGMList for orbs awaiting removal and
 * sweeping_ for balls in use. aimFrom has to run before a sequence's first throwOrb, and whatever
 * raises BoardShouldNotStable must reach the step that lowers it, after a settling pause.
 */
#include "rules/pieces/colour_ball.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/stripes.h"

namespace tarnwick {
namespace {

// How long the referee is kept waiting after a sequence's last blow.
constexpr float settleTime = 0.5f;

// A cell with no front panel is not frozen; the tag tells frost from other front panels.
bool isFrozen(const Board& cell) {
    return cell.panel->frontPanel && cell.panel->frontPanel->tag == "Frost";
}

// The ball's partner in a merge that makes copies of bombs. The bomb knows the ball, so the ball knows the bomb only as
// the kind at its place in the engine's table.
bool isBomb(const PieceDefinition* kind) {
    return isKind(kind, pieceKind::bomb);
}

void playOrbSound() {
    constexpr int orbClip = 2;
    RPlayer::PlayClip(orbClip, 0.5f);
}

}  // namespace

void SpecialFive::onCreate() {
    mee = this;
    BoardShouldNotStable = false;  // The last level may have been left in the middle of a sequence.
}

void SpecialFive::convert(Board& root) {
    root.convertToSpecial(*this, 0);
}

void SpecialFive::extraPiecePositioning(Object& thisPiece) {
    // Shifts the picture by its own depth: at z 0 with a z scale of 1 it ends at -1.
    thisPiece.localPosition.z -= thisPiece.localScale.z;
}

bool SpecialFive::isSweeping(const GamePiece& ball) const {
    // Compares identity, not kind, so a second ball on the board can still start a sweep of its
    // own.
    return std::ranges::any_of(sweeping_, [&](const Piece& piece) { return piece.get() == &ball; });
}

bool SpecialFive::performPower(Cell arrayRef) {
    const Piece ball = gm().iBoard(arrayRef).piece();
    // Without a swap there is no partner to name the colour, so one is drawn at random, and the
    // ball outlasts the pieces it hits by 2 seconds.
    if (!isSweeping(*ball)) start(specialFiveColored(ball, randomInt(0, gm().NumOfActiveType), 2));
    return false;
}

// Returns true when the pair merges into a sequence, but starts it only if execute is set;
// otherwise the routine is built, dropped and never runs. A ball that is already sweeping is
// refused, so it cannot be used for two sequences.
bool SpecialFive::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    if (swapperIsSelected()) return false;
    ComboPopUp::IsColorBombUsed = true;
    if (isSweeping(thisGp) || isSweeping(otherGp)) return false;

    // A routine does nothing until it is started.
    const PieceDefinition* partner = otherGp.pd;
    Routine merge;
    switch (mergeTakenBy(*this, partner).clearing) {
        case MergeClearing::colour:
            merge = specialMergeFive(posA, posB, thisGp.shared_from_this(), otherGp.shared_from_this());
            break;
        case MergeClearing::copies:
            // The bomb's kind takes this one at present, but the table may give it to either.
            if (isBomb(partner))
                merge = doPowerMergeFiveBombPiece(posA, posB, thisGp.shared_from_this(), otherGp.shared_from_this());
            else
                merge = doPowerMergeFiveVH(posA, posB, thisGp.shared_from_this(), otherGp.shared_from_this(),
                                           isA<VerticalPiece>(partner));
            break;
        case MergeClearing::board: merge = doPowerMergeFiveFive(posA, posB); break;
        default: return false;
    }

    if (execute) start(std::move(merge));
    return true;
}

// The colour sweep. Its source goes last, `delay` after the rest.
Routine SpecialFive::specialFiveColored(Piece source, int slotNum, float delay) {
    BoardShouldNotStable = true;
    // Listed before the first wait, so a blow or a swap that reaches the ball while orbs fly finds
    // isSweeping true.
    sweeping_.push_back(source);
    gm().audioScript->matchFiveSoundFx.play();
    aimFrom(*source);
    // After the game is over one sound covers the whole sweep; before that each orb plays its own.
    if (BoardUtils::wc->isGameOver) playOrbSound();

    for (const Board& cell : gm().board) {
        if (!isOfColour(cell, slotNum)) continue;
        const Ref<Object> orb = throwOrb(cell, 0.02f, isFrozen(cell));
        if (!BoardUtils::wc->isGameOver) playOrbSound();
        // The throws are spaced out: 20 pieces take about 0.6 s, and the further second below
        // passes before the first is hit.
        co_await seconds(0.03f);
        effGMList.push_back(orb);
    }
    co_await seconds(1);

    removeOrbs();
    // The board is read afresh after the waits, so a piece of the colour that has dropped in since
    // is hit too, and a cell that has emptied is passed over.
    for (Board& cell : gm().board)
        if (isOfColour(cell, slotNum)) gm().destroyInTime(cell.arrayRef, 0.01f, scorePerCube);
    retire(*source, delay, scorePerCube);
    // Removes every entry for this ball. After specialMergeFive there are two, as both routines
    // list it.
    std::erase(sweeping_, source);

    co_await seconds(settleTime);
    BoardShouldNotStable = false;
}

Routine SpecialFive::specialMergeFive(Cell posA, Cell posB, Piece ball, Piece partner) {
    const int colour = partner->slotNum;
    // specialFiveColored lists the ball only once the merge time has passed, so it is listed here
    // to cover that gap.
    sweeping_.push_back(ball);
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    start(specialFiveColored(ball, colour, 0.1f));
}

Routine SpecialFive::doPowerMergeFiveVH(Cell posA, Cell posB, Piece ball, Piece stripe, bool vertpwr) {
    Pieces toBeDestroyed;
    // The list lives in this routine's frame and is filled by reference, so mergeAndConvert has to
    // be awaited, not started on its own.
    co_await mergeAndConvert(posA, posB, ball, stripe, stripeKind(vertpwr), toBeDestroyed);
    co_await seconds(1);
    // With five stripes all still armed, this takes about 5 × 0.4 + 0.5 = 2.5 s before the board
    // may settle.
    co_await setOffInTurn(toBeDestroyed, isStripe, 0.4f);
}

Routine SpecialFive::doPowerMergeFiveBombPiece(Cell posA, Cell posB, Piece ball, Piece bomb) {
    Pieces toBeDestroyed;
    co_await mergeAndConvert(posA, posB, ball, bomb, gm().pieceTypes.at(pieceKind::bomb), toBeDestroyed);
    co_await seconds(0.5f);
    co_await setOffInTurn(toBeDestroyed, isBomb, 0.2f);
}

Routine SpecialFive::doPowerMergeFiveFive(Cell posA, Cell posB) {
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    // The piece at posA goes first, and the blast then starts from posB.
    retire(gm().iBoard(posA), 0, scorePerCube);
    BlastFullBoard(posB);
}

// Leaves BoardShouldNotStable raised. The caller has to finish with setOffInTurn, which lowers it,
// or the referee goes on waiting.
Routine SpecialFive::mergeAndConvert(Cell posA, Cell posB, Piece ball, Piece partner, PieceDefinition* kind,
                                     Pieces& converted) {
    const Conversion conversion{.kind = kind, .colour = partner->slotNum, .merging = {ball, partner}};
    BoardShouldNotStable = true;
    gm().mergePieces(posA, posB, true);
    co_await seconds(gm().gemSwitchSpeed);

    gm().audioScript->specialMatchSoundFx.play();
    retire(*ball, 0, scorePerCube);
    aimFrom(*partner);
    // The partner needs no converting and convertColour leaves it out, so it is added here and is
    // the first in line to go off.
    converted.push_back(partner);
    co_await convertColour(conversion, converted);
}

// The conversion is taken by value so that the routine keeps its own copy across the waits;
// `converted` belongs to the caller, who must outlive this routine.
Routine SpecialFive::convertColour(Conversion conversion, Pieces& converted) {
    const auto qualifies = [&](const Board& cell) {
        return isOfColour(cell, conversion.colour) && !isGoalPiece(cell.pd()) &&
               std::ranges::count(conversion.merging, cell.piece()) == 0;
    };
    for (Board& cell : gm().board) {
        if (!qualifies(cell)) continue;
        // Any front panel holds the orb back, but only frost stops the conversion below: a piece
        // behind another kind of panel still turns.
        const Ref<Object> orb = throwOrb(cell, conversion.flightTime, static_cast<bool>(cell.panel->frontPanel));
        co_await seconds(conversion.interval);
        // Lingering orbs stay until removeOrbs; the others go as soon as their own wait is over.
        if (conversion.orbsLinger)
            effGMList.push_back(orb);
        else if (orb)
            orb->destroy();

        // Another piece may have dropped into the cell while the orb flew.
        if (isFrozen(cell) || !qualifies(cell)) continue;
        cell.piece()->specialMe(*conversion.kind);
        showEffect(animType::CONVERTSPEC, cell.arrayRef);
        converted.push_back(cell.piece());
    }
}

// The end of a sequence that holds BoardShouldNotStable. What an earlier blow has already taken is passed over.
Routine SpecialFive::setOffInTurn(Pieces pieces, bool (*isStillArmed)(const PieceDefinition*), float interval) {
    removeOrbs();
    for (const Piece& piece : pieces) {
        // A skipped piece costs no interval, so the blows keep their rhythm when one special has
        // already set off the next.
        if (!isOnBoard(*piece) || !isStillArmed(piece->pd)) continue;
        // Goes through the piece's present cell, since it may have dropped after it was converted.
        piece->master->destroyBox();
        co_await seconds(interval);
    }
    co_await seconds(settleTime);
    BoardShouldNotStable = false;
}

PieceDefinition* SpecialFive::stripeKind(bool vertical) {
    if (vertical) return VerticalPiece::mee.get();
    return HorizontalPiece::mee.get();
}

bool SpecialFive::isOfColour(const Board& cell, int colour) {
    // Filled comes first, as the other tests read the piece. Specials never count, even when their
    // slotNum matches.
    return cell.isFilled() && !cell.pd()->isSpecial && cell.piece()->slotNum == colour;
}

void SpecialFive::aimFrom(const GamePiece& piece) {
    // A piece without a picture still gives a starting point, that of its cell; absorb aims from a
    // piece it has just retired.
    aa = piece.thisPiece ? piece.thisPiece->position() : piece.master->position;
}

Object& SpecialFive::throwOrb(const Board& target, float flightTime, bool heldBack) {
    Object& orb = instantiate(FivepowerAnim, aa);
    if (!heldBack) tween::moveTo(orb, axes(target.position), flightTime);
    return orb;
}

// The list is shared, so this also takes away the orbs that other running sequences have left in
// it.
void SpecialFive::removeOrbs() {
    for (const Ref<Object>& orb : effGMList)
        if (orb) orb->destroy();
    effGMList.clear();
}

}  // namespace tarnwick
