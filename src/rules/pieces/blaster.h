#pragma once

#include "rules/pieces/line_claims.h"

namespace tarnwick {

// The blaster, which only a level's layout places. Destroyed, or swapped with anything destructible, it clears the
// whole board. Its kind also claims lines of six, which leave a colour ball.
class SpecialSix : public LineClaimingPiece {
public:
    static inline Ref<SpecialSix> mee;

    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, PieceDefinition& thisPd, PieceDefinition& otherPd) override;

    void doPower6Match(Cell pos);

private:
    void onCreate() override { mee = this; }
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::blaster, shapeOf(runs)); }
    void takeRoot(Board& root, Runs& runs) override;
    Routine doPower6Merge(Cell from, Cell to);
};

}  // namespace tarnwick
