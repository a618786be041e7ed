#include "rules/engine/line_shape.h"

#include <algorithm>

#include "rules/engine/piece_definition.h"

namespace tarnwick {

int& LineShape::along(const Axis& axis) {
    using enum BoardDirection;
    if (axis[0] == Top || axis[0] == Bottom) return upright;
    if (axis[0] == Left || axis[0] == Right) return across;
    if (axis[0] == TopRight || axis[0] == BottomLeft) return risingDiagonal;
    return fallingDiagonal;
}

int LineShape::longest() const {
    return std::max({across, upright, risingDiagonal, fallingDiagonal});
}

int LineShape::count() const {
    return (across > 0) + (upright > 0) + (risingDiagonal > 0) + (fallingDiagonal > 0);
}

LineShape shapeOf(const Runs& runs) {
    const auto size = [](const std::vector<Board*>& run) { return static_cast<int>(run.size()); };
    return {.across = size(runs.linkedCubesX),
            .upright = size(runs.linkedCubesY),
            .risingDiagonal = size(runs.linkedCubesTRBL),
            .fallingDiagonal = size(runs.linkedCubesTLBR)};
}

// A line of n holds n - 1 cells besides its root.
bool claimsLine(int kind, const LineShape& shape) {
    switch (kind) {
        case pieceKind::plain: return shape.longest() >= 2;
        // A column of four makes a horizontal stripe, and a row or a diagonal of four a vertical one.
        case pieceKind::horizontal: return shape.upright >= 3;
        case pieceKind::vertical: return std::max({shape.across, shape.risingDiagonal, shape.fallingDiagonal}) >= 3;
        case pieceKind::bomb: return shape.count() >= 2;
        case pieceKind::colourBall: return shape.longest() >= 4;
        case pieceKind::blaster: return shape.longest() >= 5;
        default: return false;
    }
}

int claimantOf(const LineShape& shape) {
    for (int kind = pieceKind::count - 1; kind >= 0; --kind)
        if (claimsLine(kind, shape)) return kind;
    return noKind;
}

// A line of six leaves a colour ball too: the blaster itself only ever comes from a level's layout.
int specialLeftBy(int claimant) {
    if (claimant == pieceKind::plain || claimant == noKind) return noKind;
    return claimant == pieceKind::blaster ? pieceKind::colourBall : claimant;
}

}  // namespace tarnwick
