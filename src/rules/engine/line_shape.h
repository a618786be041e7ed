#pragma once

#include "rules/engine/cell.h"

// Which lines make which special, as questions on the lengths of the lines alone.
namespace tarnwick {

struct Runs;

// The lines of one colour through a root cell: how many cells each axis holds besides the root. Each is either none or
// two and more.
struct LineShape {
    int across = 0;
    int upright = 0;
    int risingDiagonal = 0;   // From top right to bottom left.
    int fallingDiagonal = 0;  // From top left to bottom right.

    // The count along one of the board's axes.
    int& along(const Axis& axis);
    int longest() const;
    int count() const;  // Of the axes that hold a line.
};

LineShape shapeOf(const Runs& runs);

// No kind, or no special.
inline constexpr int noKind = -1;

// Whether the kind, of pieceKind, claims lines of that shape.
bool claimsLine(int kind, const LineShape& shape);
// The kind that takes the lines. The engine offers them to the kinds from the last to the first, so that a long line
// makes its special before it is taken for three.
int claimantOf(const LineShape& shape);
// What the lines that a kind has claimed leave at their root: a special's kind, or none.
int specialLeftBy(int claimant);

}  // namespace tarnwick
