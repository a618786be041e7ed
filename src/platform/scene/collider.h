#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// The box, in the object's own coordinates, in which the object takes the pointer. A disabled collider, or one
// scaled to nothing, takes none; nor does one that only meets other colliders.
class Collider : public Component {
public:
    explicit Collider(Vec2 boxSize = {1, 1}, Vec2 boxCentre = {}) : size(boxSize), centre(boxCentre) {}

    Vec2 size;
    Vec2 centre;
    bool takesPointer = true;  // False for a box that a tap passes through, such as a Trigger's.

    bool contains(Vec2 world) const;
    Bounds bounds() const;  // In the world.

private:
    void onCreate() override;
};

// Tells the components of its object, which also has a Collider, when another collider begins to overlap that one.
class Trigger : public Component {
private:
    void onFixedUpdate() override;

    std::vector<Ref<Collider>> touching_;
};

}  // namespace tarnwick
