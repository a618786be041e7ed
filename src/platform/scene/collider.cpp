/*
 * Places each collider's box by its object's current pose, both for point tests and for triggers,
 * which compare the overlaps of this step with those of the step before.
 */
#include "platform/scene/collider.h"

#include <algorithm>

#include "platform/scene/pose.h"
#include "platform/scene/world.h"

namespace tarnwick {

void Collider::onCreate() {
    World::current().colliders.add(this);
}

bool Collider::contains(Vec2 world) const {
    // Empty when the pose is scaled to nothing, and then no point is inside.
    const std::optional<Vec2> local = object().pose().unapply(world);
    return local && Bounds{centre, size}.contains(*local);
}

Bounds Collider::bounds() const {
    return object().pose().apply(Bounds{centre, size});
}

void Trigger::onFixedUpdate() {
    const Collider* own = object().get<Collider>();
    std::vector<Ref<Collider>> touching;
    if (own && own->isLive()) {
        World::current().colliders.forEach([&, area = own->bounds()](Collider& other) {
            if (&other != own && other.isLive() && area.overlaps(other.bounds())) touching.emplace_back(other);
        });
    }
    // From here touching_ holds this step's overlaps and touching the previous ones: going from
    // {A} to {A, B} announces only B. A step without a live collider of its own empties the list,
    // so lasting overlaps are announced afresh afterwards.
    touching.swap(touching_);
    for (const Ref<Collider>& other : touching_) {
        if (std::ranges::find(touching, other) != touching.end()) continue;
        forEachComponent(object(), [&other](Component& component) {
            if (component.awake_) component.onTriggerEnter(other->object());
        });
    }
}

}  // namespace tarnwick
