#pragma once

#include "rules/pieces/line_claims.h"

namespace tarnwick {

// Made from two lines that cross. It blasts the cells around it; swapped with a stripe it sweeps three rows and three
// columns, and swapped with another bomb it blasts twice.
class BombPiece : public GatheringPiece {
public:
    static inline Ref<BombPiece> mee;

    // How many rings round its cell a bomb's blast takes, and those of two bombs swapped together.
    static constexpr int blastRadius = 1;
    static constexpr int mergedBlastRadius = 2;
    // Swapped with a stripe, it sweeps the drop cell's row and column and so many on either side of each.
    static constexpr int wideCrossReach = 1;

    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;

    void doBombPower(Cell arrayRef, int radius);

    // What the grid bomb does to a stripe (the first two together) and to a colour ball.
    void VerticleBomb(Cell posA, Cell posB) { start(doPowerMergeXV(posA, posB, true)); }
    void HorizontalBomb(Cell posA, Cell posB) { start(doPowerMergeXH(posA, posB, true)); }
    void ZarBombFive(Cell posA, Cell posB);

    // A blast and a cross in one. No pair of pieces leads to it at present.
    Routine doPowerMergeX(Cell posA, Cell posB, int radius);

private:
    void onCreate() override { mee = this; }
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::bomb, shapeOf(runs)); }
    bool gathers(const std::vector<Board*>&, const Runs&) const override { return true; }

    // The column half and the row half of the merge with a stripe. A booster has no pair to merge first.
    Routine doPowerMergeXV(Cell posA, Cell posB, bool isBooster);
    Routine doPowerMergeXH(Cell posA, Cell posB, bool isBooster);
    Routine doPowerMergeXX(Cell posA, Cell posB, int radius);
    void doVertilcePower(Cell posB);
    void doHorizontalPower(Cell posB);
};

}  // namespace tarnwick
