#pragma once

#include <cstdint>
#include <functional>

#include "platform/per_run.h"
#include "platform/scene/object.h"
#include "platform/time/routine.h"
#include "platform/time/task.h"

namespace tarnwick {

// A piece of behaviour, or of appearance, on an object.
//
// Once its scene or template is whole, a component of a shown object hears onCreate and onEnable, in building order,
// and onStart before its first frame. On an object built hidden it hears them when the object is first shown.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not yet available in a constructor.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is shown.
    bool isLive() const { return enabled_ && object_->isShown(); }

    // What drawing, which asks it of every component in every frame, needs to know of one: sooner than by a cast.
    enum class Role : std::uint8_t { Other, Draws, Clips };
    Role role() const { return role_; }

    // Timed calls, which the Scheduler runs (and which scheduler.cpp defines).
    // A delayed call. It survives the hiding of the object, and stops only on its destruction.
    Task after(float delay, std::function<void()> call);
    template <class Self>
    Task after(float delay, void (Self::*method)()) {
        return after(delay, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

    // The same, again and again.
    Task every(float firstDelay, float interval, std::function<void()> call);
    template <class Self>
    Task every(float firstDelay, float interval, void (Self::*method)()) {
        return every(firstDelay, interval, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

    // Runs the routine at once up to its first wait. It stops when the object is hidden or destroyed, and does not
    // begin on a hidden one.
    Task start(Routine routine);

    void cancelCalls() { ++callEpoch_; }
    void stopRoutines() { ++routineEpoch_; }

protected:
    Component() = default;
    explicit Component(Role role) : role_(role) {}

    // Has heard onEnable, and no onDisable since.
    bool awake() const { return awake_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Heard by components that were kept across the load.
    virtual void onSceneLoaded() {}

    // Once a step each, the fixed one first. A component that overrides neither costs nothing a step.
    virtual void onFixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void onUpdate() { wantsUpdate_ = false; }

    // Heard when the object's collider is the nearest one under the pointer. Drag (every step while held), up and
    // tap (released over the same collider) go to the object that heard the down.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onPointerTap() {}
    virtual void onPointerEnter() {}
    virtual void onPointerOver() {}
    virtual void onPointerExit() {}

    // Another collider has begun to overlap this object's Trigger.
    virtual void onTriggerEnter(Object& /*other*/) {}

private:
    friend class Object;
    friend class PointerRouter;
    friend class Scheduler;
    friend class Trigger;
    friend class World;
    friend struct Job;

    Object* object_ = nullptr;
    unsigned callEpoch_ = 0;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool awake_ = false;  // Has heard onEnable, and no onDisable since.
    bool started_ = false;
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    Role role_ = Role::Other;
};

}  // namespace tarnwick
