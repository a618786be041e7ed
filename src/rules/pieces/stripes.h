#pragma once

#include "rules/pieces/line_claims.h"

namespace tarnwick {

// What the two stripes share. Each is made from a line of four and clears a line across the board; two of them
// swapped clear both their lines through the drop cell, in the way of the kind that the merges table names.
class StripePiece : public GatheringPiece {
public:
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) final;

protected:
    virtual void clearCross(const Board& centre) = 0;

private:
    Routine doPowerMergeHV(Cell posA, Cell posB);
};

bool isStripe(const PieceDefinition* kind);

// Made from a column of four. It clears its row, or on a hexagonal board both its diagonals.
class HorizontalPiece : public StripePiece {
public:
    static inline Ref<HorizontalPiece> mee;

    bool performPower(Cell arrayRef) override;
    void doHorizontalPower(Cell arrayRef);

private:
    void onCreate() override { mee = this; }
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::horizontal, shapeOf(runs)); }
    bool gathers(const std::vector<Board*>& line, const Runs& runs) const override {
        return &line == &runs.linkedCubesY;
    }
    void convert(Board& root) override;
    void clearCross(const Board& centre) override;
};

// Made from a row or a diagonal of four. It clears its column.
class VerticalPiece : public StripePiece {
public:
    static inline Ref<VerticalPiece> mee;

    bool performPower(Cell arrayRef) override;
    void doVerticalPower(Cell arrayRef);

private:
    void onCreate() override { mee = this; }
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::vertical, shapeOf(runs)); }
    bool gathers(const std::vector<Board*>& line, const Runs& runs) const override {
        return &line == &runs.linkedCubesX;
    }
    void clearCross(const Board& centre) override;
};

}  // namespace tarnwick
