/*
 * Turns a bomb into blasts and sweeps. A bomb set off by itself blasts the rings around its cell;
 * a swap first looks up which clearing the pair gives, then starts the matching routine or hands
 * the pair to the colour ball. The grid power's entry points start such routines directly, without
 * that lookup, and its sweeps skip the merging of the pair.
 */
#include "rules/pieces/bomb_piece.h"

#include "platform/tween/tween.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/sweeps.h"

namespace tarnwick {
namespace {

constexpr float blastDelay = 0.1f;
constexpr float sweepStagger = 0.1f;

}  // namespace

bool BombPiece::performPower(Cell arrayRef) {
    doBombPower(arrayRef, blastRadius);
    return false;
}

void BombPiece::doBombPower(Cell arrayRef, int radius) {
    showEffect(animType::BOMB, arrayRef);
    gm().audioScript->bombSoundFx.play();
    // Colour balls within the radius are spared. The other cells go after blastDelay, not at once.
    for (Board* cell : gm().getBoardsFromDistance(arrayRef, 1, radius))
        if (!isA<SpecialFive>(cell->pd())) gm().destroyInTime(cell->arrayRef, blastDelay, scorePerCube);
}

bool BombPiece::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    if (swapperIsSelected()) return false;

    const Merge merge = mergeTakenBy(*this, otherGp.pd);
    switch (merge.clearing) {
        case MergeClearing::band:
            // With execute false the call only answers whether the pair would merge, and starts
            // nothing.
            if (!execute) return true;
            start(doPowerMergeXV(posA, posB, merge.reach, false));
            start(doPowerMergeXH(posA, posB, merge.reach, false));
            return true;
        case MergeClearing::blasts:
            if (execute) start(doPowerMergeXX(posA, posB, merge.reach));
            return true;
        case MergeClearing::copies:
            // A ball that is already sweeping is not drawn into a second sweep; the swap is
            // refused instead.
            if (SpecialFive::mee->isSweeping(otherGp)) return false;
            if (execute)
                start(SpecialFive::mee->doPowerMergeFiveBombPiece(posA, posB, otherGp.shared_from_this(),
                                                                  thisGp.shared_from_this()));
            return true;
        default: return false;
    }
}

// The grid power on a stripe is the bomb's merge with it.
void BombPiece::VerticleBomb(Cell posA, Cell posB) {
    start(doPowerMergeXV(posA, posB, mergeOf(pieceKind::bomb, pieceKind::vertical).reach, true));
}

void BombPiece::HorizontalBomb(Cell posA, Cell posB) {
    start(doPowerMergeXH(posA, posB, mergeOf(pieceKind::bomb, pieceKind::horizontal).reach, true));
}

void BombPiece::ZarBombFive(Cell posA, Cell posB) {
    start(
        SpecialFive::mee->doPowerMergeFiveBombPiece(posA, posB, gm().iBoard(posA).piece(), gm().iBoard(posB).piece()));
}

Routine BombPiece::doPowerMergeXV(Cell posA, Cell posB, int reach, bool isBooster) {
    if (!isBooster) co_await mergePair(posA, posB, scorePerCube);
    gm().audioScript->arrowSoundFx.play();
    doVertilcePower(posB);
    // Works outwards from the drop column in pairs: with reach 1 and a drop at x = 4, the columns
    // swept are 4, 3 and 5.
    for (int offset = 1; offset <= reach; ++offset) {
        doVertilcePower({posB.x - offset, posB.y});
        doVertilcePower({posB.x + offset, posB.y});
    }
}

Routine BombPiece::doPowerMergeXH(Cell posA, Cell posB, int reach, bool isBooster) {
    if (!isBooster) co_await mergePair(posA, posB, scorePerCube);
    gm().audioScript->arrowSoundFx.play();
    doHorizontalPower(posB);
    for (int offset = 1; offset <= reach; ++offset) {
        doHorizontalPower({posB.x, posB.y - offset});
        doHorizontalPower({posB.x, posB.y + offset});
    }
}

void BombPiece::doVertilcePower(Cell posB) {
    const Sweep sweep{.score = scorePerCube, .stagger = sweepStagger, .forcesHorizontals = true, .forcesBombs = true};
    // Columns beyond the edge are dropped here, so the merge need not clip its reach: a drop at x
    // = 0 with reach 1 also asks for column -1, which is skipped.
    if (gm().board.contains(posB)) sweep.column(gm().iBoard(posB));
}

void BombPiece::doHorizontalPower(Cell posB) {
    const Sweep sweep{.score = scorePerCube, .stagger = sweepStagger, .forcesVerticals = true, .forcesBombs = true};
    if (gm().board.contains(posB)) sweep.row(gm().iBoard(posB));
}

Routine BombPiece::doPowerMergeXX(Cell posA, Cell posB, int radius) {
    constexpr float fuse = 2;
    constexpr float swell = 1.45f;

    // The pieces are held rather than their cells, because the second blast goes off wherever each
    // one stands after the fuse.
    const std::array bombs{gm().iBoard(posA).piece(), gm().iBoard(posB).piece()};
    gm().mergePieces(posA, posB, true);
    co_await seconds(gm().gemSwitchSpeed);

    for (const auto& bomb : bombs) {
        if (!isOnBoard(*bomb)) continue;
        // The delay is 2 + 0.1 = 2.1 seconds from here, which matches the second blast: it starts
        // after the fuse, and its cells go blastDelay later.
        retire(*bomb, fuse + blastDelay, scorePerCube);
        Object& shown = *bomb->thisPiece;
        tween::scaleTo(shown, axes(Vec2(shown.localScale) * swell), 0.5f).pingPong();
    }
    // The first blast takes the merged radius around both swapped cells; the second takes only
    // blastRadius rings around each bomb.
    doBombPower(posA, radius);
    doBombPower(posB, radius);
    co_await seconds(fuse);

    for (const auto& bomb : bombs) doBombPower(bomb->master->arrayRef, blastRadius);
}

Routine BombPiece::doPowerMergeX(Cell posA, Cell posB, int radius) {
    co_await mergePair(posA, posB, scorePerCube);
    doBombPower(posB, radius);
    gm().audioScript->arrowSoundFx.play();

    const Board& centre = gm().iBoard(posB);
    const Sweep sweep{.score = scorePerCube, .stagger = sweepStagger};
    sweep.column(centre);
    // The column is swept on either kind of board. A hexagon board then gets its diagonals, any
    // other the two halves of the row.
    if (gm().boardType == BoardType::Hexagon) {
        sweepDiagonals(centre, scorePerCube, sweepStagger);
    } else {
        showEffect(animType::ARROWVH, posB);
        sweep.towards(centre, BoardDirection::Left);
        sweep.towards(centre, BoardDirection::Right);
    }
}

}  // namespace tarnwick
