/*
 * Lends out copies of templates and takes them back hidden, so that a later spawn reuses one
 * before building another. Each copy carries a Pooled record with its pool, its shelf and the look
 * to restore. Despawning goes by that record, not by the pool it is called on.
 */
#include "platform/reuse/pool.h"

#include <fmt/core.h>

#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace tarnwick {
namespace {

// Marks a copy as a pool's, and remembers how its template left it.
class Pooled : public Component {
public:
    Ref<Pool> pool;
    std::string shelf;
    Vec3 scale{1};
    Vec3 rotation{0};
    float opacity = 1;
    bool out = true;
};

std::map<std::string, Ref<Pool>> pools;

}  // namespace

Pool& Pool::named(const std::string& name) {
    Ref<Pool>& pool = pools[name];
    // The map outlasts a scene, so a reference emptied by its pool's destruction is filled again
    // here.
    if (!pool) pool = sceneRoot().addChild(name + " pool").add<Pool>();
    return *pool;
}

Object& Pool::spawn(const Template& recipe, Vec3 position, Object* parent) {
    if (!parent) parent = &object();
    Shelf& shelf = shelves_[recipe.name];
    while (!shelf.idle.empty()) {
        const Ref<Object> copy = shelf.idle.back();
        shelf.idle.pop_back();
        // An idle copy stays below its last parent and is destroyed along with it, which leaves an
        // empty reference on the shelf.
        if (!copy) continue;
        Pooled& record = *copy->get<Pooled>();
        record.out = true;
        copy->setParent(parent, false);
        copy->localScale = record.scale;
        copy->localRotation = record.rotation;
        copy->opacity = record.opacity;
        // The position is converted through the new parent, so this has to follow setParent.
        copy->setPosition(position);
        copy->setActive(true);
        return *copy;
    }

    const auto build = [&](Object& copy) {
        Pooled& record = copy.add<Pooled>();
        recipe.build(copy);
        record.pool = this;
        record.shelf = recipe.name;
        record.scale = copy.localScale;
        record.rotation = copy.localRotation;
        record.opacity = copy.opacity;
    };
    // The serial wraps: the 1000th copy gets 000 and the 1001st gets 001 again, so names can
    // repeat.
    return instantiate({fmt::format("{}{:03}", recipe.name, ++shelf.made % 1000), build}, position, parent);
}

void Pool::despawn(Object& copy) {
    Pooled* record = copy.get<Pooled>();
    if (!record || !record->pool) return copy.destroy();
    if (!record->out) return;
    record->out = false;
    copy.setActive(false);
    tween::stopWithChildren(copy);
    // Delayed calls survive hiding. One left pending, such as that of despawnAfter, could hide the
    // copy during its next use.
    walk(copy, [](Object& part) { forEachComponent(part, [](Component& component) { component.cancelCalls(); }); });
    record->pool->shelves_[record->shelf].idle.emplace_back(copy);
}

void Pool::despawnAfter(Object& copy, float delay) {
    Pooled* record = copy.get<Pooled>();
    if (!record) return copy.destroyAfter(delay);
    if (!record->out) return;
    record->after(delay, [record] {
        if (record->pool) record->pool->despawn(record->object());
    });
}

}  // namespace tarnwick
