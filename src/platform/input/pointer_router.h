#pragma once

#include <deque>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace tarnwick {

// Turns what the window or the driver reports into the pointer and keys of a step, and into the callbacks of the
// objects under the pointer.
class PointerRouter {
public:
    // The one of the running game.
    static PointerRouter& current();

    enum class Action { Move, Press, Release };

    // Design pixels from the bottom left.
    void report(Action action, Vec2 position) { reports_.push_back({action, position}); }
    void reportKey(Key key, bool down);
    void reportWheel(Vec2 notches) { wheel_ += notches; }

    void route();
    // The callbacks of a press and a release on the object, with the pointer left where it is.
    void tap(Object& object);

    const Pointer& pointer() const { return pointer_; }
    bool keyPressed(Key key) const;
    bool keyHeld(Key key) const;

private:
    struct Report {
        Action action;
        Vec2 position;
    };

    void moveTo(Vec2 position);
    void hover(Object* object);
    void press();
    void release();
    static void tell(const Ref<Object>& object, void (Component::*callback)());

    std::deque<Report> reports_;
    Pointer pointer_;
    Ref<Object> hovered_;
    Ref<Object> pressed_;
    std::vector<Key> keysReported_;
    std::vector<Key> keysPressed_;
    std::vector<Key> keysHeld_;
    Vec2 wheel_{0};
};

}  // namespace tarnwick
