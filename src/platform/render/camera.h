#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

constexpr std::uint32_t layerBit(int layer) {
    return 1u << layer;
}

// An orthographic view, centred on its object, of the objects on some layers. Nothing is clipped by depth.
// Screen points are design pixels from the bottom left.
class Camera : public Component {
public:
    explicit Camera(float halfHeight = 5.88f) : orthographicSize(halfHeight) {}

    // The camera of the shown object tagged "MainCamera".
    static Camera* main();

    // Half the height of the world that the viewport shows.
    float orthographicSize;
    // The part of the screen drawn to, and clipped to, as fractions of the screen.
    Bounds viewport{{0.5f, 0.5f}, {1, 1}};
    std::uint32_t layers = layerBit(0);
    // A camera of a higher depth draws later, and its colliders take a touch first.
    int depth = 0;
    std::optional<Color> background;

    float aspect() const;
    Bounds screenArea() const;
    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 world) const;
    bool sees(const Object& other) const { return (layers & layerBit(other.layer())) != 0; }

    // The object of the nearest collider that this camera shows at the screen point.
    Object* pick(Vec2 screenPoint) const;

private:
    void onCreate() override;
};

}  // namespace tarnwick
