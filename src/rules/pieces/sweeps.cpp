/*
 * Clears lines, diagonals or the whole board by walking outwards from a cell and scheduling each
 * destruction a little later than the one before. A sweep may also set off the specials it meets,
 * whose own sweeps then run inside the first, so the forcing flags decide how far a chain can go.
 */
#include "rules/pieces/sweeps.h"

#include "rules/engine/board_utils.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/piece_rules.h"

namespace tarnwick {

void Sweep::towards(const Board& from, BoardDirection direction) const {
    // Each direction counts from 0, so the two arms of a line start together. Cells are due at 0,
    // stagger, twice stagger and so on; a spared colour ball adds no step.
    float delay = 0;
    for (Board* cell : from.getAllBoardInDirection(direction)) {
        PieceDefinition* met = cell->pd();
        if (sparesColourBalls && isKind(met, pieceKind::colourBall)) continue;

        // A piece that is already going its own way, as the pair of a merge does, is not set off again.
        const bool going = cell->isFilled() && cell->piece()->markedForDestroy;
        if (!going &&
            ((forcesHorizontals && isKind(met, pieceKind::horizontal)) ||
             (forcesVerticals && isKind(met, pieceKind::vertical)) || (forcesBombs && isKind(met, pieceKind::bomb)))) {
            // The kind was read before this strike, so its power can still be called whatever the
            // cell holds afterwards.
            cell->forceDestroyBox();
            met->performPower(cell->arrayRef);
        }
        GameManager::mee->destroyInTime(cell->arrayRef, delay, score);
        delay += stagger;
    }
}

void Sweep::column(const Board& from) const {
    showEffect(animType::ARROWV, from.arrayRef);
    towards(from, BoardDirection::Top);
    towards(from, BoardDirection::Bottom);
}

void Sweep::row(const Board& from) const {
    showEffect(animType::ARROWH, from.arrayRef);
    towards(from, BoardDirection::Left);
    towards(from, BoardDirection::Right);
}

void sweepDiagonals(const Board& from, int score, float stagger) {
    using enum BoardDirection;
    showEffect(animType::ARROWTLBR, from.arrayRef);
    showEffect(animType::ARROWTRBL, from.arrayRef);
    const Sweep sweep{.score = score, .stagger = stagger, .sparesColourBalls = false};
    for (const BoardDirection direction : {TopLeft, TopRight, BottomLeft, BottomRight}) sweep.towards(from, direction);
}

// The centre's own row and column lie in two quadrants each, so their blockers take two hits.
void blastBoard(Cell centre, int score) {
    constexpr float waveStep = 0.05f;
    GameManager& gm = *GameManager::mee;
    gm.audioScript->bombSoundFx.play();
    showEffect(animType::BOMB, centre);
    // The centre's piece is retired first, so it goes without being set off before the loop comes
    // to its cell.
    retire(gm.iBoard(centre), 0, score);

    const auto [x, y] = centre;
    // Both offsets run over the full board so that a centre in one corner still reaches the
    // opposite one; cells off the board are dropped. From (0, 0) on a board of 9 by 9, the cell
    // (8, 8) goes at 16 × 0.05 = 0.8 s.
    for (int i = 0; i < gm.boardWidth; ++i)
        for (int j = 0; j < gm.boardHeight; ++j)
            for (const Cell cell : {Cell{x - i, y - j}, Cell{x + i, y + j}, Cell{x - i, y + j}, Cell{x + i, y - j}})
                if (gm.board.contains(cell)) gm.destroyInTime(cell, static_cast<float>(i + j) * waveStep, score);
}

}  // namespace tarnwick
