#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace tarnwick {

class GameManager;

// An authoring aid: draws the corners, the cells and the pieces' boxes that the engine's three switches ask for. It
// belongs on the engine's object.
class VisualizedGrid : public Renderer {
public:
    // A straight stroke of the guide: a box with no width or no height.
    struct Line {
        Bounds box;
        Color colour;
    };

    Ref<GameManager> gm;

    std::vector<Line> lines() const;

    Bounds localBounds() const override;
    void draw(DrawList& list) const override;
};

}  // namespace tarnwick
