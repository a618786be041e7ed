#include "platform/input/input.h"

#include "platform/host/runtime.h"
#include "platform/render/camera.h"

namespace tarnwick::input {

const Pointer& pointer() {
    return Runtime::current().input.pointer();
}

bool keyPressed(Key key) {
    return Runtime::current().input.keyPressed(key);
}

bool keyHeld(Key key) {
    return Runtime::current().input.keyHeld(key);
}

float verticalAxis() {
    const PointerRouter& router = Runtime::current().input;
    return static_cast<float>(router.keyHeld(Key::Up) - router.keyHeld(Key::Down));
}

Object* objectAt(Vec2 screenPoint) {
    Object* found = nullptr;
    int depth = 0;
    World::current().cameras.forEach([&](const Camera& camera) {
        if (!camera.isLive() || (found && camera.depth < depth)) return;
        if (Object* object = camera.pick(screenPoint)) {
            found = object;
            depth = camera.depth;
        }
    });
    return found;
}

}  // namespace tarnwick::input
