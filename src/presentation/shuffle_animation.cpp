/*
 * Grows a banner to its usual size, holds it for two seconds and then scales it to nothing. A call
 * without winning conditions, or after the game is over, does nothing.
 */
#include "presentation/shuffle_animation.h"

#include "goals/winning_conditions.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "presentation/find_or_create.h"

namespace tarnwick {

ShuffleAnimation& ShuffleAnimation::Instance() {
    return findOrCreate(_instance, "ShuffleAnimation");
}

void ShuffleAnimation::onCreate() {
    _instance = this;
    // Remembered at creation because a finished run leaves the scale at zero, which would give the
    // next run no size to grow to.
    defaultScale = object().localScale;
    Reset();
}

Routine ShuffleAnimation::PlayAnim() {
    if (!WinningConditions::obj || WinningConditions::obj->isGameOver) co_return;
    object().setActive(true);
    if (auto* banner = object().get<Renderer>()) banner->sortingOrder = 1;
    // Ends a shrink still running from an earlier call, which would work against this growth.
    tween::stop(object());
    tween::scaleTo(object(), axes(defaultScale));
    const Ref<Object> banner = object();
    co_await seconds(2);
    // The routine is run by another component, which may outlive this one.
    if (banner) tween::scaleTo(*banner, axes(Vec3{0}));
}

}  // namespace tarnwick
