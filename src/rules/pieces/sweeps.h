#pragma once

#include "rules/engine/board/board_cell.h"

// The ways in which specials clear the board: along lines from a cell, or in waves around it.
namespace tarnwick {

// A straight run of destruction, outwards from a cell and without that cell. A special that is merely cleared goes off
// when it is destroyed; one that is forced goes off at once, and twice. One already on its way out, as the pair of a
// merge is, is only cleared.
struct Sweep {
    int score = 0;      // For each cell.
    float stagger = 0;  // From one cell to the next, in seconds.
    bool sparesColourBalls = true;
    bool forcesHorizontals = false;
    bool forcesVerticals = false;
    bool forcesBombs = false;

    void towards(const Board& from, BoardDirection direction) const;
    // These two show their beams as well.
    void column(const Board& from) const;
    void row(const Board& from) const;
};

// Both diagonals of a hexagonal board, with their beams. Nothing is spared or forced.
void sweepDiagonals(const Board& from, int score, float stagger = 0);

// Clears every cell, in diamond-shaped waves that spread from `centre`. The piece there goes without setting off.
void blastBoard(Cell centre, int score);

}  // namespace tarnwick
