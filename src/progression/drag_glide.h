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
        if (pointer.pressed) inity = now;
        // A press that began while the scroll was suspended belongs to a popup.
        onpress = pointer.held && (onpress || pointer.pressed);
        offset = onpress ? (now - inity) * unitsPerPixel : offset * glide;
        inity = now;
        return offset;
    }

    // A step that scrolls this far is a drag, and no longer a tap on the button where it began.
    static bool cancelsTap(float scrolled) { return scrolled > 0.05f || scrolled < -0.05f; }

    // For the steps in which the scroll is suspended.
    void letGo() { onpress = false; }

private:
    static constexpr float unitsPerPixel = 0.013f;
    static constexpr float glide = 0.95f;

    float Vec2::*axis_;
    float inity = 0;         // Where the pointer was along the axis in the last step.
    float offset = 0.0023f;  // The scroll of one step.
    bool onpress = false;    // The pointer is dragging.
};

}  // namespace tarnwick
