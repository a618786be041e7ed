/*
 * Starts tweens of an object's position, rotation, scale or opacity, or of a plain number, and
 * gives back handles to them. The functions that start one go through a few shared helpers, which
 * fill in a TweenState and hand it to the current runner. A handle holds that state only weakly,
 * so the chained setters change the running tween's own state while it lives and do nothing
 * afterwards. Stopping by object needs no handle, as the runner is asked to match targets instead.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_runner.h"

namespace tarnwick {

Tween Tween::delay(float duration) {
    if (const auto state = state_.lock()) state->delay = duration;
    return *this;
}

Tween Tween::ease(Ease curve) {
    if (const auto state = state_.lock()) state->ease = curve;
    return *this;
}

Tween Tween::loop(int passes) {
    if (const auto state = state_.lock()) state->passes = passes;
    return *this;
}

Tween Tween::pingPong(int passes) {
    if (const auto state = state_.lock()) state->pingPong = true;
    return loop(passes);
}

// One completion is kept: a second call replaces the first, and an empty function leaves it as it
// was.
Tween Tween::then(Component& listener, std::function<void()> call) {
    if (const auto state = state_.lock(); state && call) {
        state->listener = listener;
        state->completion = std::move(call);
    }
    return *this;
}

bool Tween::running() const {
    const auto state = state_.lock();
    // Also false once the target is gone, even if nobody has stopped the tween.
    return state && !state->over && state->target;
}

void Tween::cancel() {
    if (const auto state = state_.lock()) state->stop();
}

namespace tween {
namespace {

TweenRunner& runner() {
    return TweenRunner::current();
}

Tween launch(TweenState state) {
    return Tween(runner().add(std::move(state)));
}

Tween to(Object& object, Property property, Axes goal, float time) {
    return launch({object, property, Motion::To, goal, time});
}

Tween from(Object& object, Property property, Axes start, float time) {
    TweenState state{object, property, Motion::To, start, time};
    // Must be read before the write below replaces it.
    const Vec3 home = state.read();
    state.jumpedTo = {start.x.value_or(0), start.y.value_or(0), start.z.value_or(0)};
    state.write(*state.jumpedTo);
    if (start.x) state.goal.x = home.x;
    if (start.y) state.goal.y = home.y;
    if (start.z) state.goal.z = home.z;
    return launch(std::move(state));
}

Tween relative(Object& object, Property property, Motion motion, Vec3 amount, float time) {
    // All three axes are set here, so an amount of 0 is a change of 0 rather than an axis left
    // out.
    return launch({object, property, motion, axes(amount), time});
}

Tween path(Object& object, Property property, std::vector<Vec3> points, float time) {
    // With no last point to take as the goal, nothing starts and the handle is empty.
    if (points.empty()) return {};
    const Axes end = axes(points.back());
    return launch({object, property, Motion::Path, end, time, {}, std::move(points)});
}

}  // namespace

Tween moveTo(Object& object, Axes world, float time) {
    return to(object, Property::WorldPosition, world, time);
}

Tween moveFrom(Object& object, Axes world, float time) {
    return from(object, Property::WorldPosition, world, time);
}

Tween moveBy(Object& object, Vec3 world, float time) {
    return relative(object, Property::WorldPosition, Motion::By, world, time);
}

Tween moveLocalTo(Object& object, Axes local, float time) {
    return to(object, Property::LocalPosition, local, time);
}

Tween moveLocalFrom(Object& object, Axes local, float time) {
    return from(object, Property::LocalPosition, local, time);
}

Tween moveLocalBy(Object& object, Vec3 local, float time) {
    return relative(object, Property::LocalPosition, Motion::By, local, time);
}

Tween along(Object& object, std::vector<Vec3> world, float time) {
    return path(object, Property::WorldPosition, std::move(world), time);
}

Tween alongLocal(Object& object, std::vector<Vec3> local, float time) {
    return path(object, Property::LocalPosition, std::move(local), time);
}

Tween scaleTo(Object& object, Axes scale, float time) {
    return to(object, Property::Scale, scale, time);
}

Tween scaleFrom(Object& object, Axes scale, float time) {
    return from(object, Property::Scale, scale, time);
}

Tween scaleBy(Object& object, Vec3 amount, float time) {
    return relative(object, Property::Scale, Motion::By, amount, time);
}

Tween rotateTo(Object& object, Axes world, float time) {
    return to(object, Property::WorldRotation, world, time);
}

Tween rotateLocalTo(Object& object, Axes local, float time) {
    return to(object, Property::LocalRotation, local, time);
}

Tween rotateLocalFrom(Object& object, Axes local, float time) {
    return from(object, Property::LocalRotation, local, time);
}

Tween rotateBy(Object& object, Vec3 angles, float time) {
    // Works on the local rotation, where rotateTo works on the world one.
    return relative(object, Property::LocalRotation, Motion::By, angles, time);
}

Tween fadeTo(Object& object, float opacity, float time) {
    // Opacity is a single number, carried in x; y and z stay unset.
    return to(object, Property::Opacity, {opacity}, time);
}

Tween fadeFrom(Object& object, float opacity, float time) {
    return from(object, Property::Opacity, {opacity}, time);
}

Tween punchPosition(Object& object, Vec3 amount, float time) {
    return relative(object, Property::PositionJolt, Motion::Punch, amount, time);
}

Tween punchScale(Object& object, Vec2 amount, float time) {
    return relative(object, Property::ScaleJolt, Motion::Punch, {amount, 0}, time);
}

Tween punchRotation(Object& object, float degrees, float time) {
    return relative(object, Property::RotationJolt, Motion::Punch, {0, 0, degrees}, time);
}

Tween shakePosition(Object& object, Vec3 amount, float time) {
    return relative(object, Property::PositionJolt, Motion::Shake, amount, time);
}

Tween shakeScale(Object& object, Vec2 amount, float time) {
    return relative(object, Property::ScaleJolt, Motion::Shake, {amount, 0}, time);
}

Tween shakeRotation(Object& object, float degrees, float time) {
    return relative(object, Property::RotationJolt, Motion::Shake, {0, 0, degrees}, time);
}

Tween value(Object& owner, float from, float to, float time, std::function<void(float)> apply) {
    // The start goes where from() keeps its jump, and both ends travel in x: a run from 0 to 100
    // has a jump to x = 0 and a goal of x = 100.
    return launch({owner, Property::Value, Motion::To, {to}, time, Vec3{from}, {}, std::move(apply)});
}

void stop(Object& object) {
    // Compared by address, so tweens on the object's children do not match.
    runner().stopIf([&object](const Object& target) { return &target == &object; });
}

void stopWithChildren(Object& object) {
    runner().stopIf([&object](const Object& target) {
        // The walk starts at the target itself, so the object's own tweens match as well. A target
        // outside the object's family climbs to null and does not match.
        const Object* above = &target;
        while (above && above != &object) above = above->parent();
        return above != nullptr;
    });
}

}  // namespace tween
}  // namespace tarnwick
