#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

class DrawList;

enum class Blend { Normal, Additive };

// The base of the components that draw. A camera draws them by sorting order, then from far to near, and at equal
// depth in the order of the tree (a parent before its children, siblings as they were added).
class Renderer : public Component {
public:
    Color color;
    int sortingOrder = 0;

    // In the object's own coordinates.
    virtual Bounds localBounds() const = 0;
    // In the world.
    Bounds bounds() const;

    virtual void draw(DrawList& list) const = 0;

protected:
    Renderer() : Component(Role::Draws) {}

    // The size of a design pixel in local units: `chosen` when it is set, else the object's.
    float pixelSize(float chosen) const { return chosen > 0 ? chosen : object().unitsPerPixel(); }
};

}  // namespace tarnwick
