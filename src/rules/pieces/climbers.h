#pragma once

#include "rules/engine/board/board_relay.h"
#include "rules/pieces/line_claims.h"

namespace tarnwick {

// A character that climbs a row after every move that made a line. The player must destroy it before it gets out at
// the top.
class Zar_charpiece : public CharacterPiece {
public:
    static inline bool& switchChar = BoardRelay::climbersDue;
    static inline bool& ReadyForDie = perLevel(false);  // One has had its turn of grace in the top row.

    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void onPlayerClick(Board&) override { makeOrdinary(); }
    void onBoardStabilize(Board& board) override;

private:
    void climb(Board& board);
    void placeReplacement();
    void checkTocallFail(Board& board);
};

// A character that does not climb, but loses the level if the board comes to rest with it in the top row.
class SpecialCharPiece : public CharacterPiece {
public:
    void onPlayerClick(Board&) override { makeOrdinary(); }
    void onBoardStabilize(Board& board) override;

private:
    void checkTocallFail();
};

}  // namespace tarnwick
