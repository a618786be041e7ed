#pragma once

#include "rules/pieces/line_claims.h"

namespace tarnwick {

// A treasure. It drops in among the new pieces, and the referee collects it at the bottom of the board.
class TreasurePiece : public GoalPiece {
public:
    PieceDefinition* chanceToSpawnThis(Cell) override;
    int skinToUseDuringSpawn(Cell) override;
    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
};

}  // namespace tarnwick
