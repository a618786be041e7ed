#pragma once

#include "rules/pieces/line_claims.h"
#include "rules/pieces/merges.h"

namespace tarnwick {

// Made from two lines that cross. It blasts the cells around it; swapped with a stripe it sweeps three rows and three
// columns, and swapped with another bomb it blasts twice.
class BombPiece : public GatheringPiece {
public:
    static inline Ref<BombPiece> mee;

    // How many rings round its cell a bomb's blast takes, and those of two bombs swapped together (merges.h).
    static constexpr int blastRadius = 1;
    static constexpr int mergedBlastRadius = mergeOf(pieceKind::bomb, pieceKind::bomb).reach;

    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;

    void doBombPower(Cell arrayRef, int radius);

    // What the grid bomb does to a stripe (the first two together) and to a colour ball.
    void VerticleBomb(Cell posA, Cell posB);
    void HorizontalBomb(Cell posA, Cell posB);
    void ZarBombFive(Cell posA, Cell posB);

    // A blast and a cross in one. No pair of pieces leads to it at present.
    Routine doPowerMergeX(Cell posA, Cell posB, int radius);

private:
    void onCreate() override { mee = this; }
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::bomb, shapeOf(runs)); }
    bool gathers(const std::vector<Board*>&, const Runs&) const override { return true; }

    // The column half and the row half of the merge with a stripe, which sweep so many lines on either side of the
    // drop cell's. A booster has no pair to merge first.
    Routine doPowerMergeXV(Cell posA, Cell posB, int reach, bool isBooster);
    Routine doPowerMergeXH(Cell posA, Cell posB, int reach, bool isBooster);
    Routine doPowerMergeXX(Cell posA, Cell posB, int radius);
    void doVertilcePower(Cell posB);
    void doHorizontalPower(Cell posB);
};

}  // namespace tarnwick
