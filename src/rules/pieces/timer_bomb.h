#pragma once

#include "rules/pieces/line_claims.h"

namespace tarnwick {

// A piece with a count of moves on it. The level is lost when the count runs out.
class TimerBombPiece : public UnclaimingPiece {
public:
    static inline bool& TimerStop = perLevel(false);  // One has gone off.

    void onGameStart(Board& board) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void onPlayerClick(Board&) override { makeOrdinary(); }
    void onBoardStabilize(Board& board) override;

private:
    void checkTocallFail(Board& board);
};

}  // namespace tarnwick
