#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class BoardState;

// An authoring aid: draws the corners, the cells and the pieces' boxes that the engine's three switches ask for. It
// belongs on the engine's object.
class VisualizedGrid : public Renderer {
public:
    // A straight stroke of the guide: a box with no width or no height.
    struct Line {
        Bounds box;
        Color colour;
    };

    // The corners of the board, and the middles of its cells as counted from each, `step` apart.
    struct VectorFrame {
        Vec2 TopL, TopR, BottomL, BottomR;

        Vec2 CalculatePosFromBottomLeft(Cell index, Vec2 step) const { return BottomL + reach(index, step); }
        Vec2 CalculatePosFromBottomLeftHex(Cell index, Vec2 step) const;
        Vec2 CalculatePosFromTopLeft(Cell index, Vec2 step) const { return TopL + reach(index, {step.x, -step.y}); }
        Vec2 CalculatePosFromTopRight(Cell index, Vec2 step) const { return TopR - reach(index, step); }
        Vec2 CalculatePosFromBottomRight(Cell index, Vec2 step) const {
            return BottomR + reach(index, {-step.x, step.y});
        }

    private:
        static Vec2 reach(Cell index, Vec2 step) { return (Vec2(index.x, index.y) + 0.5f) * step; }
    };

    Ref<BoardState> gm;

    // As if the board were square.
    VectorFrame Corners() const;
    std::vector<Line> lines() const;

    Bounds localBounds() const override;
    void draw(DrawList& list) const override;
};

}  // namespace tarnwick
