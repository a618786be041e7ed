#pragma once

#include "platform/log.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board_state.h"

// The repair of a starting board, which the engine makes on its random fill and the layout again on the level's own
// pieces.
namespace tarnwick::startingLines {

// The cell to repaint in a line that starts at `first`: its third or else its second if `mayRepaint` allows, else
// `first` itself. Null when no line starts there.
Board* cellToRepaint(Board& first, auto mayRepaint) {
    using enum BoardDirection;
    // The directions that the type of board lacks have no neighbours, and so no runs.
    for (const BoardDirection direction : {Top, TopLeft, TopRight, Right}) {
        if (first.runLength(direction, first.piece()->slotNum) < 2) continue;
        for (const int distance : {2, 1}) {
            Board* later = first.getBoardFromDirection(direction, distance);
            if (later->panel->pnd->hasStartingPiece && mayRepaint(*later)) return later;
        }
        // A special is in no line, whatever its colour slot says, and the level cannot do without it.
        return first.pd()->isSpecial ? nullptr : &first;
    }
    return nullptr;
}

// Calls `repair` for each cell. A repair may make another line anywhere, so the walk starts over after each.
void eliminate(const BoardState& gm, auto repair) {
    constexpr int mostChecks = 10'000;
    if (!gm.eliminatePreStartMatch || gm.NumOfActiveType < 2) return;
    int checks = 0;
    for (auto next = gm.board.begin(); next != gm.board.end();) {
        next = repair(next->arrayRef) ? gm.board.begin() : next + 1;
        if (++checks == mostChecks) return log::error("failed to eliminate pre-start match...");
    }
}

}  // namespace tarnwick::startingLines
