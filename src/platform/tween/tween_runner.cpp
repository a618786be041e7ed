/*
 * Runs the game's tweens: each step adds the elapsed time to the live ones, turns progress into a
 * value and writes it to the target. A tween first waits out its delay; begin() then stops running
 * ones of the same kind on that target and reads the starting value. Stopping and finishing only
 * set `over`, and entries are erased once the step's loop is done. The list owns the states, while
 * handles are weak and expire on removal.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/scene/world.h"

namespace tarnwick {
namespace {

// Keeps a time that is a whole number of steps from missing its last step by a rounding error.
constexpr double slack = 1e-5;

// World and local tweens drive the same pose, so they count as one kind and take over from each
// other.
Property kindOf(Property property) {
    if (property == Property::WorldPosition) return Property::LocalPosition;
    if (property == Property::WorldRotation) return Property::LocalRotation;
    return property;
}

Vec3 filled(const Axes& given, Vec3 rest) {
    return {given.x.value_or(rest.x), given.y.value_or(rest.y), given.z.value_or(rest.z)};
}

// A Catmull-Rom spline, on which each stretch takes a share of the time that matches its length.
Vec3 pointOnPath(const std::vector<Vec3>& points, float progress) {
    if (progress >= 1 || points.size() == 1) return points.back();
    // Measured in x and y, so depth does not affect the timing. The small addend prevents a
    // division by zero where points coincide.
    const auto length = [&points](std::size_t i) {
        return glm::distance(Vec2(points[i]), Vec2(points[i + 1])) + 1e-4f;
    };
    const std::size_t last = points.size() - 1;
    // For stretches of length 1 and 3, progress 0.5 is 2 along the path: the first takes off 1,
    // which leaves t at about 1/3 in the second.
    float along = 0;
    for (std::size_t i = 0; i < last; ++i) along += length(i) * progress;
    std::size_t i = 0;
    for (; i + 1 < last && along > length(i); ++i) along -= length(i);

    const Vec3 a = points[i], b = points[i + 1];
    // Dividing by the length of both neighbouring stretches gives them the same velocity at their
    // shared point, so the speed does not jump there.
    const Vec3 leave = i > 0 ? (b - points[i - 1]) * length(i) / (length(i - 1) + length(i)) : b - a;
    const Vec3 arrive = i + 1 < last ? (points[i + 2] - a) * length(i) / (length(i) + length(i + 1)) : b - a;
    const float t = along / length(i), u = 1 - t;
    return a + (b - a) * (t * t * (3 - 2 * t)) + leave * (t * u * u) - arrive * (t * t * u);
}

float punch(float progress) {
    constexpr float swings = 3;
    return (1 - progress) * std::exp2(-10 * progress) * std::sin(progress * swings * 2 * std::numbers::pi_v<float>);
}

// Unrelated frequencies look random, and take nothing from the game's random numbers.
Vec3 tremble(float time) {
    return {std::sin(time * 97), std::sin(time * 131 + 1), std::sin(time * 113 + 2)};
}

Vec3 valueAt(const TweenState& tween, float progress) {
    switch (tween.motion) {
        case Motion::Path: return pointOnPath(tween.path, eased(tween.ease, progress));
        case Motion::Punch: return filled(tween.goal, {}) * punch(progress);
        case Motion::Shake: return filled(tween.goal, {}) * tremble(progress * tween.time) * (1 - progress);
        case Motion::By: return tween.from + filled(tween.goal, {}) * eased(tween.ease, progress);
        case Motion::To: break;
    }
    const float t = eased(tween.ease, progress);
    return tween.from * (1 - t) + filled(tween.goal, tween.from) * t;
}

}  // namespace

Vec3 TweenState::read() const {
    switch (property) {
        case Property::WorldPosition: return target->position();
        case Property::LocalPosition: return target->localPosition;
        case Property::Scale: return target->localScale;
        case Property::WorldRotation: return target->rotation();
        case Property::LocalRotation: return target->localRotation;
        case Property::Opacity: return Vec3{target->opacity};
        default: return from;
    }
}

void TweenState::write(Vec3 value) const {
    if (!goal.x || !goal.y || !goal.z) {
        const Vec3 now = read();
        value = {goal.x ? value.x : now.x, goal.y ? value.y : now.y, goal.z ? value.z : now.z};
    }
    Object& object = *target;
    switch (property) {
        case Property::WorldPosition: object.setPosition(value); break;
        case Property::LocalPosition: object.localPosition = value; break;
        case Property::Scale: object.localScale = value; break;
        case Property::WorldRotation: object.setRotation(value); break;
        case Property::LocalRotation: object.localRotation = value; break;
        case Property::Opacity: object.opacity = std::clamp(value.x, 0.f, 1.f); break;
        case Property::PositionJolt: object.jolt.position = value; break;
        case Property::ScaleJolt: object.jolt.scale = value; break;
        case Property::RotationJolt: object.jolt.rotation = value; break;
        case Property::Value: World::current().guarded(&object, [&] { applyValue(value.x); }); break;
    }
}

void TweenState::stop() {
    // A jolt is an offset, so it must be cleared or the object stays displaced; other motions stop
    // where they are. The `over` and `begun` tests keep a finished or waiting tween from clearing
    // a jolt that another is driving.
    if (!over && begun && target && (motion == Motion::Punch || motion == Motion::Shake)) write(Vec3{0});
    over = true;
}

std::weak_ptr<TweenState> TweenRunner::add(TweenState tween) {
    return tweens_.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void TweenRunner::stopIf(const std::function<bool(const Object&)>& test) {
    for (const auto& tween : tweens_)
        if (!tween->over && tween->target && test(*tween->target)) tween->stop();
}

// The old tween stops before `from` is read, so the new one sets out from its last value. `begun`
// is set last, which makes the loop pass over the tween itself. Axes are not compared: a move of y
// also stops a move of x.
void TweenRunner::begin(TweenState& tween) {
    if (tween.property != Property::Value) {
        for (const auto& other : tweens_) {
            if (!other->begun || kindOf(other->property) != kindOf(tween.property) || other->target != tween.target)
                continue;
            other->stop();
            // The other has run since the jump, and undone it.
            if (tween.jumpedTo) tween.write(*tween.jumpedTo);
        }
    }
    tween.from = tween.read();
    tween.begun = true;
}

void TweenRunner::advance(TweenState& tween, float elapsed) {
    tween.elapsed += elapsed;
    if (!tween.begun) {
        if (tween.elapsed <= tween.delay + slack) return;
        // Time past the delay counts towards the motion: with a delay of 0.2 and steps of 0.15,
        // the second step starts it 0.1 in.
        tween.elapsed -= std::max(tween.delay, 0.f);
        begin(tween);
    }

    const bool passEnded = tween.elapsed >= tween.time - slack;
    const bool endless = tween.passes == 0;
    // Endless tweens skip their writes while hidden but keep time. Finite ones still write, so
    // they reach their end value.
    if (!endless || tween.target->isShown()) {
        const float progress = passEnded ? 1 : static_cast<float>(tween.elapsed / tween.time);
        tween.write(valueAt(tween, tween.pingPong && tween.passesDone % 2 == 1 ? 1 - progress : progress));
    }
    if (!passEnded || tween.over) return;

    // The excess carries over: 0.6 elapsed of 0.5 starts the next pass at 0.1.
    tween.elapsed = tween.time > 0 ? std::max(0.0, tween.elapsed - tween.time) : 0;
    tween.over = ++tween.passesDone == tween.passes;
    if (tween.listener) World::current().guarded(&tween.listener->object(), tween.completion);
}

void TweenRunner::advance(float elapsed) {
    // Tweens that a completion adds begin in the next step.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The states are held by pointer, so this reference stays valid when a callback adds
        // tweens and the list reallocates.
        TweenState& tween = *tweens_[i];
        if (!tween.target) tween.over = true;
        if (!tween.over) advance(tween, elapsed);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

}  // namespace tarnwick
