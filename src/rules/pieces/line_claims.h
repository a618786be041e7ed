#pragma once

#include <memory>
#include <vector>

#include "rules/engine/line_shape.h"
#include "rules/engine/piece_definition.h"

namespace tarnwick {

// A kind that claims lines of some shape. Whichever kind it is, a character at the root is collected and a merge
// object moves on a stage; any other root is the kind's to deal with.
class LineClaimingPiece : public PieceDefinition {
public:
    bool matchConditions(Cell root, Runs& runs) final;

protected:
    // For so long a new special can be neither matched nor destroyed.
    static constexpr float newSpecialLock = 0.3f;

    // Whether so many cells make a line of that length with their root. Which lines a kind claims is for claimsLine.
    static bool makeLineOf(int length, std::size_t cells) { return static_cast<int>(cells) + 1 >= length; }

    virtual bool claims(const Runs& runs) const = 0;
    virtual void takeRoot(Board& root, Runs& runs) = 0;
    virtual void onMergeObjectUpgraded(Board& /*root*/) {}

private:
    bool advanceMergeObject(Board& root);
    void collectMergeObject(Board& root);
    Routine ZarMerge();
};

// The plain fruit. It claims any line of three and leaves nothing.
class NormalPiece : public LineClaimingPiece {
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::plain, shapeOf(runs)); }
    void takeRoot(Board& root, Runs& runs) override;
    void onMergeObjectUpgraded(Board& root) override;
};

// A kind whose lines slide together into their root and leave a special there.
class GatheringPiece : public LineClaimingPiece {
protected:
    void takeRoot(Board& root, Runs& runs) override;
    virtual bool gathers(const std::vector<Board*>& line, const Runs& runs) const = 0;
    virtual void convert(Board& root);

private:
    void moveToRootPos(const Board& root, const std::vector<Board*>& line);
    Routine convertAfter(std::shared_ptr<GamePiece> piece, float delay);
};

// A kind that claims no lines. Its pieces may still be part of the lines that other kinds claim.
class UnclaimingPiece : public PieceDefinition {
public:
    bool matchConditions(Cell, Runs&) override { return false; }

protected:
    void makeOrdinary() {
        isSpecial = false;
        isDestructible = true;
    }
};

// A piece that the level cannot be won without: a treasure or a character. Nothing may turn it into something else.
class GoalPiece : public UnclaimingPiece {};
bool isGoalPiece(const PieceDefinition* kind);

// A character: one that climbs, or one that stands.
class CharacterPiece : public GoalPiece {};
bool isCharacter(const PieceDefinition* kind);

// A kind that does nothing, for a new one to start from.
class aTemplate1 : public UnclaimingPiece {};

}  // namespace tarnwick
