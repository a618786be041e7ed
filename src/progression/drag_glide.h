#pragma once

#include "platform/input/input.h"

namespace tarnwick {

// Turns the pointer's motion along one axis into a scroll that glides on after the pointer has let go.
class DragGlide {
public:
    explicit DragGlide(float Vec2::*axis) : axis_(axis) {}

    // How far to scroll in this step, in world units.
    float step() {
        const Pointer& pointer = input::pointer();
        const float now = pointer.position.*axis_;
        if (pointer.pressed) last_ = now;
        // A press that began while the scroll was suspended belongs to a popup.
        dragging_ = pointer.held && (dragging_ || pointer.pressed);
        speed_ = dragging_ ? (now - last_) * unitsPerPixel : speed_ * glide;
        last_ = now;
        return speed_;
    }

    // A step that scrolls this far is a drag, and no longer a tap on the button where it began.
    static bool cancelsTap(float scrolled) { return scrolled > 0.05f || scrolled < -0.05f; }

    // For the steps in which the scroll is suspended.
    void letGo() { dragging_ = false; }

private:
    static constexpr float unitsPerPixel = 0.013f;
    static constexpr float glide = 0.95f;

    float Vec2::*axis_;
    float last_ = 0;
    float speed_ = 0.0023f;
    bool dragging_ = false;
};

}  // namespace tarnwick
