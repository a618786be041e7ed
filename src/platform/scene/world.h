#pragma once

#include <exception>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_definition.h"

namespace tarnwick {

class Animator;
class Camera;
class Collider;
class ParticleSystem;

// Components of one type, in the order in which they joined. Dead ones drop out by themselves.
template <class T>
class Roster {
public:
    void add(Ref<T> member) {
        if (walks_ == 0 && members_.size() == members_.capacity()) dropDead();
        members_.push_back(member);
    }

    // `visit` may change the scene. Those that join meanwhile wait for the next walk.
    template <class Visit>
    void forEach(Visit visit) {
        retainIf([&visit](T& member) { return visit(member), true; });
    }

    // The same, and those for which `visit` answers false leave.
    template <class Visit>
    void retainIf(Visit visit) {
        bool gaps = false;
        ++walks_;
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i].get(); member && visit(*member)) continue;
            members_[i] = nullptr;
            gaps = true;
        }
        if (--walks_ == 0 && gaps) dropDead();
    }

private:
    void dropDead() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members_;
    int walks_ = 0;
};

// Owns every object, and tells the components of the stages of their life. The game sees it only through scene.h.
class World {
public:
    World();
    static World& current();

    Object& sceneRoot() { return *sceneRoot_; }
    Object& keptRoot() { return keptRoot_; }
    int objectCount() const;

    // Runs one callback of the game. If it throws, it is logged and abandoned, and the game goes on.
    template <class Call>
    void guarded(const Object* culprit, Call&& call) {
        ++callbackDepth_;
        try {
            call();
        } catch (const std::exception& error) {
            abandon(culprit, error);
        }
        if (--callbackDepth_ == 0 && !unwoken_.empty() && buildDepth_ == 0) wake(0);
    }
    const std::vector<std::string>& abandonedCallbacks() const { return abandoned_; }

    // Runs `builder`, then wakes what it added, unless this is itself part of a larger build.
    void build(const std::function<void()>& builder);
    void admit(Component& component) { unwoken_.emplace_back(component); }
    // Tells the component of any change in whether it is live.
    void notify(Component& component);
    void destroyLater(Object& object) { doomed_.emplace_back(object); }

    // The phases of a step.
    void runStarts();
    void runUpdates();
    void destroyDoomed();

    void replaceScene(const SceneDefinition& scene);
    void clear();

    Roster<Animator> animators;
    Roster<Camera> cameras;
    Roster<Collider> colliders;
    Roster<ParticleSystem> particleSystems;

private:
    void wake(std::size_t first);
    void abandon(const Object* culprit, const std::exception& error);
    void retire(Object& object);
    void destroyChildren(Object& root);

    std::unique_ptr<Object> sceneRoot_;
    Object keptRoot_{"Kept"};
    std::vector<Ref<Component>> unwoken_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomed_;
    Roster<Component> fixedUpdaters_;
    Roster<Component> updaters_;
    std::vector<std::string> abandoned_;
    int buildDepth_ = 0;
    int callbackDepth_ = 0;
};

// Calls `visit` on the object and on everything below it, parents first. It may add objects.
template <class Visit>
void walk(Object& object, Visit&& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ownedChildren().size(); ++i) walk(*object.ownedChildren()[i], visit);
}

// Calls `visit` on each component that the object has now. It may add more.
template <class Visit>
void forEachComponent(const Object& object, Visit&& visit) {
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) visit(*object.components()[i]);
}

}  // namespace tarnwick
