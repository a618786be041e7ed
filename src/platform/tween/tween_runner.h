#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/axes.h"
#include "platform/tween/ease.h"

namespace tarnwick {

// What a tween changes.
enum class Property {
    WorldPosition,
    LocalPosition,
    Scale,
    WorldRotation,
    LocalRotation,
    Opacity,
    PositionJolt,
    ScaleJolt,
    RotationJolt,
    Value,
};

// How it changes it.
enum class Motion { To, By, Path, Punch, Shake };

// One tween, waiting or running.
struct TweenState {
    Ref<Object> target;
    Property property;
    Motion motion = Motion::To;
    Axes goal;  // The end, or the amount.
    float time = 1;
    Vec3 from{0};
    std::vector<Vec3> path;
    std::function<void(float)> applyValue;

    std::optional<Vec3> jumpedTo;  // Where a "from" tween put its object.
    float delay = 0;
    Ease ease = Ease::OutExpo;
    int passes = 1;  // 0 for ever.
    bool pingPong = false;
    Ref<Component> listener;
    std::function<void()> completion;

    double elapsed = 0;
    int passesDone = 0;
    bool begun = false;
    bool over = false;

    Vec3 read() const;
    // Leaves the axes that `goal` does not name as they are.
    void write(Vec3 value) const;
    void stop();
};

// Advances every tween, once a step.
class TweenRunner {
public:
    // The one of the running game.
    static TweenRunner& current();

    // The handle of the tween that it runs from now on.
    std::weak_ptr<TweenState> add(TweenState tween);
    void advance(float elapsed);
    void stopIf(const std::function<bool(const Object&)>& test);

private:
    void advance(TweenState& tween, float elapsed);
    void begin(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace tarnwick
