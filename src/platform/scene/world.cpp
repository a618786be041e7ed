/*
 * Takes components through their life, from admission to destruction. New ones collect in unwoken_
 * until the outermost build ends; wake then hands them to notify, which creates and enables them
 * and queues them for runStarts, and that puts them on the update rosters. Doomed objects wait for
 * destroyDoomed. The callbacks run through guarded, so a standard exception from one does not stop
 * the others.
 */
#include "platform/scene/world.h"

#include "platform/log.h"

namespace tarnwick {
namespace {

// A fault in a per-frame callback repeats sixty times a second; the first few say all there is to say.
constexpr std::size_t mostAbandonedReports = 100;

}  // namespace

World::World() : sceneRoot_(std::make_unique<Object>("Scene")) {}

int World::objectCount() const {
    int count = 0;
    for (const Object* root : {&keptRoot_, static_cast<const Object*>(sceneRoot_.get())})
        for (const auto& child : root->children_) walk(*child, [&count](Object&) { ++count; });
    return count;
}

void World::abandon(const Object* culprit, const std::exception& error) {
    // Once the list is full, further faults are still swallowed but no longer logged or kept.
    if (abandoned_.size() == mostAbandonedReports) return;
    abandoned_.push_back(culprit ? fmt::format("{} (on \"{}\")", error.what(), culprit->name) : error.what());
    log::error("Abandoned a callback: {}", abandoned_.back());
}

void World::build(const std::function<void()>& builder) {
    // Marks where this build's components begin, so those already waiting before it are not woken
    // with them.
    const std::size_t first = unwoken_.size();
    ++buildDepth_;
    try {
        builder();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ == 0) wake(first);
}

void World::wake(std::size_t first) {
    const std::vector<Ref<Component>> batch(unwoken_.begin() + static_cast<std::ptrdiff_t>(first), unwoken_.end());
    // The batch is copied out and the list cut back first, because callbacks below may admit more
    // components. All are marked built before any is notified, so one callback can already affect
    // another component of the batch.
    unwoken_.resize(first);
    for (const auto& component : batch)
        if (component) component->built_ = true;
    for (const auto& component : batch)
        if (component) notify(*component);
}

void World::notify(Component& component) {
    if (!component.built_) return;
    const Object* object = component.object_;
    if (!component.created_) {
        // A component on a hidden object is not created yet; onCreate waits for a notify that
        // finds the object shown.
        if (!object->isShown()) return;
        component.created_ = true;
        guarded(object, [&] { component.onCreate(); });
    }
    if (component.isLive() == component.awake_) return;
    // Flipped before the callback, so a nested notify sees the new state and does not repeat it.
    component.awake_ = !component.awake_;
    if (component.awake_) {
        if (!component.started_) unstarted_.emplace_back(component);
        guarded(object, [&] { component.onEnable(); });
    } else {
        guarded(object, [&] { component.onDisable(); });
    }
}

void World::runStarts() {
    if (!unwoken_.empty()) wake(0);
    // Walked by index because onStart may enable more components, which then start in this same
    // pass. One that has gone to sleep is dropped here and queued again when next enabled. One
    // queued twice is caught by started_.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || component->started_ || !component->awake_) continue;
        component->started_ = true;
        fixedUpdaters_.add(component);
        updaters_.add(component);
        guarded(component->object_, [&] { component->onStart(); });
    }
    unstarted_.clear();
}

void World::runUpdates() {
    fixedUpdaters_.retainIf([this](Component& component) {
        // A sleeping component misses its update but keeps its place on the roster.
        if (component.awake_) guarded(component.object_, [&] { component.onFixedUpdate(); });
        return component.wantsFixedUpdate_;
    });
    updaters_.retainIf([this](Component& component) {
        if (component.awake_) guarded(component.object_, [&] { component.onUpdate(); });
        return component.wantsUpdate_;
    });
}

// Everything in the subtree hears of its end while all of it, and the rest of the scene, still exists.
void World::retire(Object& object) {
    object.setActive(false);
    std::vector<Component*> created;
    walk(object, [&created](Object& each) {
        forEachComponent(each, [&created](Component& component) {
            // From here notify ignores the component, so nothing can wake it again. Pointers are
            // gathered before any onDestroy runs, since that callback may change the tree being
            // walked.
            component.built_ = false;
            if (component.created_) created.push_back(&component);
        });
    });
    for (Component* component : created) guarded(component->object_, [&] { component->onDestroy(); });
}

void World::destroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i].get();
        // Skips objects already gone, such as one doomed twice, and roots, which have no parent.
        // The index loop also takes in objects doomed by an onDestroy during this pass.
        if (!object || !object->parent_) continue;
        retire(*object);
        object->detach();
    }
    doomed_.clear();
}

void World::destroyChildren(Object& root) {
    retire(root);
    root.children_.clear();
    root.components_.clear();
}

void World::replaceScene(const SceneDefinition& scene) {
    destroyChildren(*sceneRoot_);
    // Comes after the old scene's onDestroy callbacks and before the new build, so the new scene
    // starts from the restored values.
    if (scene.level) resetPerLevelState();
    sceneRoot_ = std::make_unique<Object>(scene.name + " scene");
    // A half height of 5.88 makes the view 11.76 units high, shared out over the design height in
    // pixels.
    sceneRoot_->setUnitsPerPixel(2 * scene.cameraHalfHeight / designSize.y);

    // Listed before the build, so components that the new scene adds to the kept tree do not get
    // onSceneLoaded for it.
    std::vector<Ref<Component>> survivors;
    walk(keptRoot_, [&survivors](Object& object) {
        forEachComponent(object, [&survivors](Component& component) { survivors.emplace_back(component); });
    });
    // Not guarded: there is no going on with half a scene.
    build([&] { scene.build(*sceneRoot_); });
    for (const auto& component : survivors)
        if (component->awake_) guarded(component->object_, [&] { component->onSceneLoaded(); });
}

void World::clear() {
    destroyChildren(*sceneRoot_);
    destroyChildren(keptRoot_);
}

}  // namespace tarnwick
