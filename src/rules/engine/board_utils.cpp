/*
 * Measures objects by their renderer's bounds and scales them to a share of a cell. Scaling reads
 * `gm` unchecked, so it has to be set by then.
 */
#include "rules/engine/board_utils.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/collider.h"
#include "platform/scene/pose.h"
#include "rules/engine/board_state.h"

namespace tarnwick {

bool BoardUtils::isPooling() {
    return gm && gm->usingPools;
}

Bounds BoardUtils::findObjectBounds(const Object& object) {
    const Renderer* renderer = object.getInChildren<Renderer>();
    if (!renderer) {
        log::error("{} needs a mesh to scale!!!", object.name);
        return {};
    }
    Bounds box = renderer->localBounds();
    // Stops short of the object itself: its own scale stays out of the result, and fitting it
    // twice gives the same size.
    for (const Object* part = &renderer->object(); part != &object; part = part->parent())
        box = Pose::of(part->localPosition, part->localScale, part->localRotation).apply(box);
    return box;
}

void BoardUtils::autoScaleRatio(Object& object, float ratio) {
    const Vec2 natural = findObjectBounds(object).size;
    // The floor keeps the division below finite when the bounds have no size.
    const float side = std::max({natural.x, natural.y, 1e-7f});
    // With size 4, spacing 10 and ratio 1, a side of 2 gives a scale of 1.8.
    object.localScale = Vec3{gm->size * (1 - gm->spacingPercentage / 100) * ratio / side};
    if (auto* touchArea = object.get<Collider>()) touchArea->size = Vec2{side};
}

void BoardUtils::autoScalePadded(Object& object) {
    autoScaleRatio(object, gm->boxPadding);
}

}  // namespace tarnwick
