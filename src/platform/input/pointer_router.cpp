/*
 * Queues pointer and key reports as they come and turns them, once a step, into the state that the
 * game polls and the callbacks that objects receive. Each report first moves the pointer, which
 * settles the hovered object; a press then takes that object as its target, and the matching
 * release decides whether it was tapped. The free functions at the end read the running game's
 * router.
 */
#include "platform/input/pointer_router.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/world.h"

namespace tarnwick {

void PointerRouter::reportKey(Key key, bool down) {
    // Erasing first keeps a key in the list once, however often it is reported down.
    std::erase(keysHeld_, key);
    if (!down) return;
    keysHeld_.push_back(key);
    // Kept apart from the held keys, so a key that goes down and up between two steps still counts
    // as pressed in the next one.
    keysReported_.push_back(key);
}

bool PointerRouter::keyPressed(Key key) const {
    return std::ranges::count(keysPressed_, key) > 0;
}

bool PointerRouter::keyHeld(Key key) const {
    return std::ranges::count(keysHeld_, key) > 0;
}

void PointerRouter::route() {
    keysPressed_.swap(keysReported_);
    keysReported_.clear();

    // A press or a release ends the step's input, so that those who poll the pointer miss neither.
    const Vec2 before = pointer_.position;
    pointer_.pressed = pointer_.released = false;
    // With a move, a press and a release queued, this step takes the move and the press, and the
    // next takes the release.
    while (!reports_.empty() && !pointer_.pressed && !pointer_.released) {
        const Report report = reports_.front();
        reports_.pop_front();
        moveTo(report.position);
        if (report.action == Action::Press && !pointer_.held) press();
        if (report.action == Action::Release && pointer_.held) release();
    }
    // A finger may land far from where the last one lifted; that jump is not a drag, so a press
    // reports no movement.
    pointer_.delta = pointer_.pressed ? Vec2{0} : pointer_.position - before;
    pointer_.wheel = std::exchange(wheel_, Vec2{0});

    if (hovered_ && !hovered_->isShown()) hovered_ = nullptr;
    tell(hovered_, &Component::onPointerOver);
    // Goes to the object that was pressed, even once the pointer has left it, and in steps without
    // movement too.
    if (pointer_.held && !pointer_.pressed) tell(pressed_, &Component::onPointerDrag);
}

// A drag is followed in short strides, so that it enters every collider that it crosses however fast it is.
void PointerRouter::moveTo(Vec2 position) {
    constexpr float stride = 4;
    constexpr float mostStrides = 400;
    const Vec2 from = pointer_.position;
    // A drag of 40 pixels makes 10 strides of 4; one of 4000 is capped at 400 strides of 10.
    // Without a button held, only the end point is looked at.
    const int strides =
        pointer_.held ? static_cast<int>(std::min(mostStrides, glm::distance(from, position) / stride)) : 0;
    for (int i = 1; i < strides; ++i) {
        pointer_.position = from + (position - from) * (static_cast<float>(i) / static_cast<float>(strides));
        hover(input::objectAt(pointer_.position));
    }
    pointer_.position = position;
    hover(input::objectAt(position));
}

void PointerRouter::hover(Object* object) {
    if (hovered_ == object) return;
    // hovered_ already names the new object while the old one hears of the exit.
    tell(std::exchange(hovered_, object), &Component::onPointerExit);
    tell(hovered_, &Component::onPointerEnter);
}

void PointerRouter::press() {
    pointer_.held = pointer_.pressed = true;
    pressed_ = hovered_;
    tell(pressed_, &Component::onPointerDown);
}

void PointerRouter::release() {
    pointer_.held = false;
    pointer_.released = true;
    const Ref<Object> object = std::exchange(pressed_, nullptr);
    // A tap needs the pointer to be back on, or still on, the pressed object, and is told before
    // the release. If both are empty they match too, and tell() ignores the call.
    if (object == hovered_) tell(object, &Component::onPointerTap);
    tell(object, &Component::onPointerUp);
}

// Leaves the pointer's state and the hovered and pressed objects untouched, so a real press under
// way goes on undisturbed.
void PointerRouter::tap(Object& object) {
    const Ref<Object> target{&object};
    for (auto callback : {&Component::onPointerDown, &Component::onPointerTap, &Component::onPointerUp})
        tell(target, callback);
}

void PointerRouter::tell(const Ref<Object>& object, void (Component::*callback)()) {
    if (!object) return;
    forEachComponent(*object, [&](Component& component) {
        // Components that are not awake hear nothing. Each callback is guarded by itself, under
        // the object it belongs to.
        if (component.awake_) World::current().guarded(object.get(), [&] { (component.*callback)(); });
    });
}

// The game's view of the pointer and keys of this step.
namespace input {

const Pointer& pointer() {
    return PointerRouter::current().pointer();
}

bool keyPressed(Key key) {
    return PointerRouter::current().keyPressed(key);
}

bool keyHeld(Key key) {
    return PointerRouter::current().keyHeld(key);
}

float verticalAxis() {
    const PointerRouter& router = PointerRouter::current();
    // With both keys held the two cancel out to 0.
    return static_cast<float>(router.keyHeld(Key::Up) - router.keyHeld(Key::Down));
}

void tap(Object& object) {
    PointerRouter::current().tap(object);
}

}  // namespace input
}  // namespace tarnwick
