/*
 * Walks down from an object and gathers the screen corners of its enabled renderers into one box,
 * returned as centre and size.
 */
#include "support/drawn_area.h"

#include <functional>
#include <glm/common.hpp>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"

namespace tarnwick {

Bounds drawnArea(const Object& object, bool alone) {
    // Starts inside out, so the first corner replaces both. If nothing is drawn, the size stays
    // negative.
    Vec2 least{1e9f}, most{-1e9f};
    const std::function<void(const Object&)> visit = [&](const Object& part) {
        // Returning here skips the children too, so a hidden or faded parent hides everything
        // below it.
        if (!part.isShown() || part.opacity == 0) return;
        if (const auto* look = part.get<Renderer>(); look && look->enabled()) {
            const Bounds area = look->bounds();
            for (const Vec2 corner : {area.min(), area.max()}) {
                const Vec2 onScreen = Camera::main()->worldToScreen(corner);
                least = glm::min(least, onScreen);
                most = glm::max(most, onScreen);
            }
        }
        if (!alone)
            for (const auto& child : part.ownedChildren()) visit(*child);
    };
    visit(object);
    return {(least + most) / 2.f, most - least};
}

}  // namespace tarnwick
