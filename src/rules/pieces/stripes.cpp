/*
 * Carries out the stripes' powers, alone and merged. Each power sweeps outwards from a cell at
 * once, while a merge first waits for the pair to slide together and then has the carrying kind
 * clear a cross at the drop cell.
 */
#include "rules/pieces/stripes.h"

#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/sweeps.h"

namespace tarnwick {

bool StripePiece::powerMatched(Cell posA, Cell posB, bool execute, GamePiece&, GamePiece& otherGp) {
    // A horizontal stripe and a vertical one are carried by the vertical, so the horizontal
    // answers false for that pair. With execute false the answer is given and nothing starts.
    if (swapperIsSelected() || mergeTakenBy(*this, otherGp.pd).clearing != MergeClearing::lines) return false;
    if (execute) start(doPowerMergeHV(posA, posB));
    return true;
}

Routine StripePiece::doPowerMergeHV(Cell posA, Cell posB) {
    // The pair is retired before the cross begins, so the sweeps find its pieces marked and do not
    // set them off again.
    co_await mergePair(posA, posB, scorePerCube);
    gm().audioScript->arrowSoundFx.play();
    clearCross(gm().iBoard(posB));
}

bool isStripe(const PieceDefinition* kind) {
    return isA<StripePiece>(kind);
}

bool HorizontalPiece::performPower(Cell arrayRef) {
    doHorizontalPower(arrayRef);
    return false;
}

void HorizontalPiece::doHorizontalPower(Cell arrayRef) {
    gm().audioScript->arrowSoundFx.play();
    const Board& from = gm().iBoard(arrayRef);
    if (gm().boardType == BoardType::Hexagon)
        sweepDiagonals(from, scorePerCube);
    else
        Sweep{.score = scorePerCube, .forcesVerticals = true, .forcesBombs = true}.row(from);
}

void HorizontalPiece::convert(Board& root) {
    StripePiece::convert(root);
    root.panelHit();
}

void HorizontalPiece::clearCross(const Board& centre) {
    // This covers the row, or both diagonals on a hexagonal board, so only the column is left to
    // add.
    doHorizontalPower(centre.arrayRef);
    Sweep{.score = scorePerCube, .forcesVerticals = true, .forcesBombs = true}.column(centre);
}

bool VerticalPiece::performPower(Cell arrayRef) {
    doVerticalPower(arrayRef);
    return false;
}

void VerticalPiece::doVerticalPower(Cell arrayRef) {
    gm().audioScript->arrowSoundFx.play();
    showEffect(animType::ARROWV, arrayRef);
    const Board& from = gm().iBoard(arrayRef);

    // Forcing stripes only downwards is what keeps two of them from forcing each other without end.
    Sweep sweep{.score = scorePerCube, .forcesBombs = true};
    // Going up, a horizontal stripe is destroyed without its power being called. Going down, it
    // sweeps its row, and a vertical stripe met there again forces horizontals only below itself,
    // so a chain of stripes keeps descending until it runs out of board.
    sweep.towards(from, BoardDirection::Top);
    sweep.forcesHorizontals = true;
    sweep.towards(from, BoardDirection::Bottom);
}

void VerticalPiece::clearCross(const Board& centre) {
    doVerticalPower(centre.arrayRef);
    if (gm().boardType == BoardType::Hexagon)
        sweepDiagonals(centre, scorePerCube);
    else
        Sweep{.score = scorePerCube, .forcesHorizontals = true, .forcesBombs = true}.row(centre);
}

}  // namespace tarnwick
