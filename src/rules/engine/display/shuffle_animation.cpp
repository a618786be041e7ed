/*
 * Keeps a single banner at scale zero between shows; PlayAnim grows it to the size recorded at
 * creation, waits and shrinks it again.
 */
#include "rules/engine/display/shuffle_animation.h"

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "presentation/find_or_create.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {

ShuffleAnimation& ShuffleAnimation::Instance() {
    return findOrCreate(_instance, "ShuffleAnimation");
}

void ShuffleAnimation::onCreate() {
    _instance = this;
    Reset(false);
}

void ShuffleAnimation::Reset(bool /*reset*/) {
    // The size must be read before the other Reset zeroes it. Calling this on a shrunken banner
    // would record zero as the size to grow to.
    defaultScale = object().localScale;
    Reset();
}

Routine ShuffleAnimation::PlayAnim() {
    if (!BoardUtils::wc || BoardUtils::wc->isGameOver) co_return;
    object().setActive(true);
    if (auto* banner = object().get<Renderer>()) banner->sortingOrder = 1;
    // Ends a shrink left from an earlier show, which would otherwise work against the growth.
    tween::stop(object());
    tween::scaleTo(object(), axes(defaultScale));
    const Ref<Object> banner = object();
    co_await seconds(2);
    // The routine is run by another component, which may outlive this one.
    if (banner) tween::scaleTo(*banner, axes(Vec3{0}));
}

}  // namespace tarnwick
