/*
 * Finds which object a screen point reaches by asking the live cameras, and searches the other way
 * for a point that reaches a given object. The second search confirms its candidates with the
 * first, so both agree on what covers what.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"

namespace tarnwick::input {

Object* objectAt(Vec2 screenPoint) {
    Object* found = nullptr;
    int depth = 0;
    World::current().cameras.forEach([&](const Camera& camera) {
        // At equal depth the later camera wins. One that picks nothing hides nothing: if depth 5
        // finds no object, the find at depth 0 stands.
        if (!camera.isLive() || (found && camera.depth < depth)) return;
        if (Object* object = camera.pick(screenPoint)) {
            found = object;
            depth = camera.depth;
        }
    });
    return found;
}

// Tries the middle of the object's box first, then points near its edges.
std::optional<Vec2> reachPoint(const Object& object) {
    const Collider* collider = object.get<Collider>();
    if (!collider || !collider->isLive()) return {};
    const Bounds box = collider->bounds();
    for (const Camera* camera : DrawList::cameras()) {
        if (!camera->sees(object)) continue;
        const Bounds area = camera->screenArea();
        const Vec2 least = camera->worldToScreen(box.min()), most = camera->worldToScreen(box.max());
        const Vec2 from{std::max(least.x, area.min().x), std::max(least.y, area.min().y)};
        const Vec2 to{std::min(most.x, area.max().x), std::min(most.y, area.max().y)};
        // Nothing of the box is on this camera's area, or it has no extent there.
        if (from.x >= to.x || from.y >= to.y) continue;
        // A box spanning 100 to 300, cut to 200 by the area's edge, is tried at 150, 115 and 185
        // across.
        for (const float across : {0.5f, 0.15f, 0.85f}) {
            for (const float up : {0.5f, 0.15f, 0.85f}) {
                const Vec2 point = from + (to - from) * Vec2{across, up};
                if (objectAt(point) == &object) return point;
            }
        }
    }
    return {};
}

}  // namespace tarnwick::input
