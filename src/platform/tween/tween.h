#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/axes.h"
#include "platform/tween/ease.h"

namespace tarnwick {

struct TweenState;

// A handle to a tween, through which it is set up before it first runs:
//
//     tween::scaleTo(popup, {0, 0}, 0.6f).delay(0.2f).ease(Ease::InBack).then(*this, &Closeit::AfterAnim);
//
// A tween eases out exponentially unless told otherwise. It reads its starting value when its delay ends, and then
// takes over from a running one of the same kind on that object, which stops without completing. It goes on while
// its object is hidden and ends when the object is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween delay(float duration);
    Tween ease(Ease curve);
    Tween linear() { return ease(Ease::Linear); }
    // Starts over, or goes back and forth, for ever; or for so many one-way passes.
    Tween loop(int passes = 0);
    Tween pingPong(int passes = 0);

    // The completion, made only if `listener` still exists. A looping tween makes it after every pass.
    Tween then(Component& listener, std::function<void()> call);
    template <class Self>
    Tween then(Self& listener, void (Self::*method)()) {
        return then(listener, [&listener, method] { (listener.*method)(); });
    }

    bool running() const;
    void cancel();

private:
    std::weak_ptr<TweenState> state_;
};

// "To" ends at the value given. "From" jumps there at once and comes back. "By" adds to the starting value.
namespace tween {

Tween moveTo(Object& object, Axes world, float time = 1);
Tween moveFrom(Object& object, Axes world, float time = 1);
Tween moveBy(Object& object, Vec3 world, float time = 1);
Tween moveLocalTo(Object& object, Axes local, float time = 1);
Tween moveLocalFrom(Object& object, Axes local, float time = 1);
Tween moveLocalBy(Object& object, Vec3 local, float time = 1);

// A move along a smooth curve through the points, starting on the first.
Tween along(Object& object, std::vector<Vec3> world, float time = 1);
Tween alongLocal(Object& object, std::vector<Vec3> local, float time = 1);

Tween scaleTo(Object& object, Axes scale, float time = 1);
Tween scaleFrom(Object& object, Axes scale, float time = 1);
Tween scaleBy(Object& object, Vec3 amount, float time = 1);

// Angles are degrees and are not wrapped: from 0 to 720 is two full turns.
Tween rotateTo(Object& object, Axes world, float time = 1);
Tween rotateLocalTo(Object& object, Axes local, float time = 1);
Tween rotateLocalFrom(Object& object, Axes local, float time = 1);
Tween rotateBy(Object& object, Vec3 angles, float time = 1);

// Of Object::opacity.
Tween fadeTo(Object& object, float opacity, float time = 1);
Tween fadeFrom(Object& object, float opacity, float time = 1);

// Hands a number to `apply` at every step while `owner` exists. Value tweens never take over from one another.
Tween value(Object& owner, float from, float to, float time, std::function<void(float)> apply);

// A punch is a damped swing and a shake a dying random tremble. Both act on Object::jolt, so they can run together
// with a move or a scale and always end on the object's own value.
Tween punchPosition(Object& object, Vec3 amount, float time = 1);
Tween punchScale(Object& object, Vec2 amount, float time = 1);
Tween punchRotation(Object& object, float degrees, float time = 1);
Tween shakePosition(Object& object, Vec3 amount, float time = 1);
Tween shakeScale(Object& object, Vec2 amount, float time = 1);
Tween shakeRotation(Object& object, float degrees, float time = 1);

// Stops every tween of the object where it is, delayed ones too, without completing them.
void stop(Object& object);
void stopWithChildren(Object& object);

}  // namespace tween
}  // namespace tarnwick
