/*
 * Decides whether a press that was made a moment ago may still run its action, by asking the input
 * layer what lies at the button's place now. Pointer and key presses have separate tests, and both
 * fail while a scene change is under way.
 */
#include "shell/pending_press.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/scene.h"

namespace tarnwick {

bool pressStillCounts(const Object& button, Vec2 pressedAt) {
    if (sceneChangeUnderWay()) return false;
    if (input::objectAt(pressedAt) == &button) return true;
    // It may only have moved from under the pointer.
    const Vec2 centre = button.get<Collider>()->bounds().centre;
    // One camera that sees the button is enough, provided that nothing covers the button's centre
    // there.
    return std::ranges::any_of(findComponents<Camera>(), [&](const Camera* camera) {
        return camera->sees(button) && input::objectAt(camera->worldToScreen(centre)) == &button;
    });
}

bool keyPressStillCounts(const Object& button) {
    const Collider* collider = button.get<Collider>();
    return !sceneChangeUnderWay() && collider && collider->isLive();
}

}  // namespace tarnwick
