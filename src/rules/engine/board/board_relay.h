#pragma once

#include "platform/per_run.h"
#include "rules/engine/cell.h"

namespace tarnwick {

// The one place where the engine announces what happens in a level, and hands it on to the kinds of the cells.
class BoardRelay {
public:
    // The board has come to rest since the last move.
    static inline bool& isStabled = perLevel(false);
    // One of the long sequences of a special is running: the board is not yet at rest for the referee.
    static inline bool& sweepUnderway = perLevel(false);
    static inline bool& climbersDue = perLevel(false);  // The characters climb when the board next comes to rest.
    // The scan may look for lines. Off from a claimed line until the board has settled.
    static inline bool& CanCheckPossibleMatches = perLevel(true);

    static void onGameStart();
    static void onPlayerMove();
    static void onComboEnd();
    static void onBoardStabilize();
    static void onPieceClick(Cell cell);
    static void onPanelClick(Cell cell);

    // Hooks that change nothing.
    static void onPreGameStart() {}
    static void onCombo() {}
    static void onNoMoreMoves() {}
    static void onBoardReset() {}
    static int onScoreIssue(int scoreGain) { return scoreGain; }
};

}  // namespace tarnwick
