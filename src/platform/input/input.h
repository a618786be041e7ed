#pragma once

#include <optional>

#include "platform/geometry.h"

namespace tarnwick {

class Object;

// The mouse or the first finger, as it is in this step.
struct Pointer {
    Vec2 position{0};  // Design pixels from the bottom left of the screen.
    Vec2 delta{0};     // Since the last step.
    bool held = false;
    bool pressed = false;   // Went down in this step.
    bool released = false;  // Came up in this step.
    Vec2 wheel{0};          // Notches that the wheel turned in this step: y away from the player, x to the right.
};

// Escape is Back. A letter is its lower-case character: Key{'a'}.
enum class Key : int { Back = 27, Up = 256, Down, Left, Right };

// The pointer, the keys and tap() are answered by the PointerRouter (pointer_router.cpp), which is told of them;
// what a touch reaches, by the cameras (input.cpp).
namespace input {

const Pointer& pointer();
// Went down in this step.
bool keyPressed(Key key);
bool keyHeld(Key key);
// 1 while Up is held, -1 while Down is, else 0.
float verticalAxis();
// The object that a touch at the screen point would reach, through whichever camera.
Object* objectAt(Vec2 screenPoint);
// A screen point at which a touch would reach the object, if there is any.
std::optional<Vec2> reachPoint(const Object& object);
// Tells the object of a quick tap, as a finger would, for a key that stands in for its button.
void tap(Object& object);

}  // namespace input
}  // namespace tarnwick
