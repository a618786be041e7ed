#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tarnwick {

// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}) : sprite(std::move(picture)) {}

    Sprite sprite;
    // The size of one of the sprite's design pixels in local units; 0 takes the object's.
    float unitsPerPixel = 0;
    // Stretches the sprite to this size in local units. A nine-slice sprite keeps its borders as they are.
    std::optional<Vec2> size;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
    // Scrolls the picture within its frame, wrapping round; 1 is a whole turn.
    Vec2 textureOffset{0};

    // Sets unitsPerPixel so that the present sprite is this wide, in local units.
    SpriteRenderer& fitWidth(float width);

    Bounds localBounds() const override;
    void draw(DrawList& list) const override;
};

}  // namespace tarnwick
