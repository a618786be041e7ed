/*
 * Keeps the tree of objects, in which each parent owns its children. World places, layers and
 * pixel units are worked out on request by climbing the parents, while the shown state is stored
 * and pushed down the tree whenever activity or parentage changes. Components hear of such a
 * change through the World.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/scene/pose.h"
#include "platform/scene/world.h"

namespace tarnwick {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

// Nothing is cached: each call multiplies the local poses from the root down, so a change to an
// ancestor counts at once.
Pose Object::pose() const {
    const Pose local = Pose::of(localPosition, localScale, localRotation);
    return parent_ ? parent_->pose() * local : local;
}

Vec3 Object::toWorld(Vec3 local) const {
    const Pose world = pose();
    return {world.apply(Vec2(local)), world.z + local.z};
}

Vec3 Object::toLocal(Vec3 world) const {
    const Pose own = pose();
    // A pose scaled to nothing has no inverse, and x and y then come out as 0. Depth is only
    // shifted, never scaled.
    return {own.unapply(Vec2(world)).value_or(Vec2{0}), world.z - own.z};
}

Vec3 Object::position() const {
    return parent_ ? parent_->toWorld(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
    const Pose above = parent_ ? parent_->pose() : Pose{};
    // Below a parent scaled to nothing, x and y stay as they were and only z is set.
    localPosition = {above.unapply(Vec2(world)).value_or(Vec2(localPosition)), world.z - above.z};
}

void Object::setX(float worldX) {
    // Goes through the whole world position, since below a turned parent a move along world x can
    // change both local x and y.
    const Vec3 now = position();
    setPosition({worldX, now.y, now.z});
}

void Object::setY(float worldY) {
    const Vec3 now = position();
    setPosition({now.x, worldY, now.z});
}

void Object::setZ(float worldZ) {
    localPosition.z = worldZ - (parent_ ? parent_->pose().z : 0);
}

Vec3 Object::rotation() const {
    // Angles simply add up: 15 below a parent at 30 gives 45, and setRotation(45) stores 15 again.
    return parent_ ? parent_->rotation() + localRotation : localRotation;
}

void Object::setRotation(Vec3 world) {
    localRotation = parent_ ? world - parent_->rotation() : world;
}

// Needs a parent. The caller receives the sole ownership, and parent_ still points to the old
// parent until setParent replaces it.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setParent(Object* newParent, bool keepWorldPlace) {
    if (!newParent) newParent = &World::current().sceneRoot();
    if (newParent == parent_) return;
    // Checked before anything changes, so a refused move leaves the tree as it was. Below itself,
    // the object would be cut off from the root.
    for (const Object* above = newParent; above; above = above->parent_)
        if (above == this) throw std::logic_error("\"" + name + "\" cannot go below itself");

    const Vec3 worldPosition = position();
    const Vec3 worldRotation = rotation();
    const Vec2 oldScale = parent_->pose().scale();
    // Fixes the inherited value while the old parents can still be asked, so the move does not
    // alter it.
    unitsPerPixel_ = unitsPerPixel();
    newParent->children_.push_back(detach());
    parent_ = newParent;

    if (keepWorldPlace) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // Makes up for the change of parent scale: moving from a parent at 2 to one at 4 halves
        // the local scale. A collapsed parent is left out, as it would mean dividing by zero.
        if (const Pose above = parent_->pose(); !above.collapsed()) localScale *= Vec3(oldScale / above.scale(), 1);
    }
    refreshShown();
}

Object& Object::addChild(std::string childName, Vec3 local) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent_ = this;
    // Copied directly, as a new child has no components yet that would have to be notified.
    child.shown_ = shown_;
    child.localPosition = local;
    return child;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> all(children_.size());
    std::ranges::transform(children_, all.begin(), &std::unique_ptr<Object>::get);
    return all;
}

Object* Object::find(std::string_view descendantName) const {
    // Searches level by level, so a child is found before a grandchild of the same name in an
    // earlier branch. The object's own name is not tested.
    for (std::deque<const Object*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children_) {
            if (child->name == descendantName) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Object::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshShown();
}

// The whole subtree changes before any component hears of it.
void Object::refreshShown() {
    std::vector<Component*> affected;
    const auto update = [&affected](const auto& recurse, Object& object) -> void {
        const bool shown = object.active_ && (!object.parent_ || object.parent_->shown_);
        // The state below depends on this one, so where it is unchanged the whole branch can be
        // skipped.
        if (shown == object.shown_) return;
        object.shown_ = shown;
        for (const auto& component : object.components_) {
            if (!shown) component->stopRoutines();
            affected.push_back(component.get());
        }
        for (const auto& child : object.children_) recurse(recurse, *child);
    };
    update(update, *this);
    for (Component* component : affected) World::current().notify(*component);
}

int Object::layer() const {
    if (layer_) return *layer_;
    return parent_ ? parent_->layer() : 0;
}

float Object::unitsPerPixel() const {
    if (unitsPerPixel_) return *unitsPerPixel_;
    return parent_ ? parent_->unitsPerPixel() : 1;
}

Component& Object::attach(Component* adopted) {
    components_.emplace_back(adopted);
    // Set before the World admits the component, because object() reads it.
    adopted->object_ = this;
    World::current().admit(*adopted);
    return *adopted;
}

void Object::destroy() {
    World::current().destroyLater(*this);
}

void Object::destroyAfter(float delay) {
    // The added component exists to carry the delayed call, which runs even while the object is
    // hidden.
    add<Component>().after(delay, [this] { destroy(); });
}

void Object::keepAcrossScenes() {
    // Stored before the move, since an inherited layer would otherwise be taken from the kept
    // root.
    layer_ = layer();
    setParent(&World::current().keptRoot());
}

}  // namespace tarnwick
