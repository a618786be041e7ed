/*
 * Finds the main camera, converts between screen and world points, and picks the object under a
 * point. Both conversions rest on screenArea() and one scale taken from its height, so each undoes
 * the other. pick() converts the point once and tests it against the roster of colliders.
 */
#include "platform/render/camera.h"

#include "platform/scene/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace tarnwick {

Camera* Camera::main() {
    // The roster is quick, but lacks the cameras of a scene that is still waking.
    Camera* found = nullptr;
    World::current().cameras.forEach([&found](Camera& camera) {
        // forEach goes on to the end, so the test of found is what keeps the first match.
        if (!found && camera.object().isShown() && camera.object().tag == "MainCamera") found = &camera;
    });
    if (found) return found;
    const Object* tagged = findTagged("MainCamera");
    return tagged ? tagged->get<Camera>() : nullptr;
}

void Camera::onCreate() {
    World::current().cameras.add(this);
}

Bounds Camera::screenArea() const {
    return {viewport.centre * screenSize(), viewport.size * screenSize()};
}

float Camera::aspect() const {
    return screenArea().size.x / screenArea().size.y;
}

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
    const Bounds area = screenArea();
    // An area 1176 pixels high with a half height of 5.88 shows 100 pixels per unit, so a point 50
    // pixels above the centre lies 0.5 units above the camera.
    return Vec2(object().position()) + (screenPoint - area.centre) * (2 * orthographicSize / area.size.y);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Bounds area = screenArea();
    return area.centre + (world - Vec2(object().position())) * (area.size.y / (2 * orthographicSize));
}

Object* Camera::pick(Vec2 screenPoint) const {
    if (!screenArea().contains(screenPoint)) return nullptr;
    const Vec2 world = screenToWorld(screenPoint);
    Object* nearest = nullptr;
    World::current().colliders.forEach([&](const Collider& collider) {
        Object& candidate = collider.object();
        if (!collider.isLive() || !collider.takesPointer || !collider.contains(world) || !sees(candidate)) return;
        // A smaller z is nearer, in keeping with the draw order; at equal z the later collider in
        // the roster wins.
        if (!nearest || candidate.position().z <= nearest->position().z) nearest = &candidate;
    });
    return nearest;
}

}  // namespace tarnwick
