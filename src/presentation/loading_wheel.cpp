/*
 * Runs a chain of timed steps, in which one fruit shrinks while the next swells. hideme breaks the
 * chain by cancelling the pending step.
 */
#include "presentation/loading_wheel.h"

#include "platform/tween/tween.h"

namespace tarnwick {

void AsyncLevelLoadingAnim::showme() {
    fruit_count = 0;
    wheel->setActive(true);
}

void AsyncLevelLoadingAnim::hideme() {
    nextFruit_.cancel();
    wheel->setActive(false);
}

void AsyncLevelLoadingAnim::TweenStart() {
    constexpr float beat = 0.3f;
    if (fruits_mc.empty()) return;
    tween::scaleTo(*fruits_mc[fruit_count], {0.3f, 0.3f}, beat).linear();
    // With 3 fruits, index 2 is followed by 0.
    fruit_count = (fruit_count + 1) % fruits_mc.size();
    tween::scaleTo(*fruits_mc[fruit_count], {0.6f, 0.6f}, beat).linear();
    nextFruit_ = after(beat, &AsyncLevelLoadingAnim::TweenStart);
}

}  // namespace tarnwick
