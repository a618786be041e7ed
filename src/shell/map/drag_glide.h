#pragma once

#include <cmath>

#include "platform/input/input.h"

namespace tarnwick {

// Turns the pointer's motion into a scroll along one axis that glides on after the pointer has let go. A drag across
// the axis scrolls too, up counting as left; so do the mouse wheel and the arrow keys.
class DragGlide {
public:
    explicit DragGlide(float Vec2::*axis) : axis_(axis) {}

    // How far to scroll in this step, in world units. The view moves the other way.
    float step() {
        const Pointer& pointer = input::pointer();
        const float now = along(pointer.position);
        if (pointer.pressed) {
            inity = now;
            startedAt_ = pointer.position;
        }
        // A press that began while the scroll was suspended belongs to a popup.
        onpress = pointer.held && (onpress || pointer.pressed);
        if (onpress) {
            offset = (now - inity) * unitsPerPixel;
        } else {
            const float pushed = wheelOf(pointer.wheel) * pixelsPerNotch + keys(input::keyPressed) * pixelsPerKeyPress +
                                 keys(input::keyHeld) * pixelsPerKeyStep;
            offset = offset * glide + pushed * unitsPerPixel;
        }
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
    static constexpr float pixelsPerNotch = 9;
    static constexpr float pixelsPerKeyPress = 8;
    static constexpr float pixelsPerKeyStep = 0.6f;

    bool horizontal() const { return axis_ == &Vec2::x; }

    // The pointer's place along the axis of the drag: the axis itself, unless the drag has gone farther across it.
    float along(Vec2 position) {
        if (!onpress) across_ = false;
        const Vec2 moved = position - startedAt_;
        if (onpress && !across_ && std::abs(moved.*cross()) > std::abs(moved.*axis_) + slack) {
            across_ = true;
            inity = acrossValue(position);
        }
        return across_ ? acrossValue(position) : position.*axis_;
    }

    float Vec2::*cross() const { return horizontal() ? &Vec2::y : &Vec2::x; }
    float acrossValue(Vec2 position) const { return -(position.*cross()); }

    // In drag pixels. As on a page, the wheel turned away from the player and the up key scroll up, or back towards the
    // start of a row; the right key scrolls on along it.
    float wheelOf(Vec2 notches) const { return horizontal() ? notches.y - notches.x : notches.x - notches.y; }
    float keys(bool (*down)(Key)) const {
        const float along = static_cast<float>(down(Key::Right) - down(Key::Left));
        const float up = static_cast<float>(down(Key::Up) - down(Key::Down));
        return horizontal() ? up - along : along - up;
    }

    static constexpr float slack = 6;

    float Vec2::*axis_;
    float inity = 0;         // Where the pointer was along the axis in the last step.
    float offset = 0.0023f;  // The scroll of one step.
    bool onpress = false;    // The pointer is dragging.
    bool across_ = false;    // The drag runs across the axis.
    Vec2 startedAt_{0};
};

}  // namespace tarnwick
