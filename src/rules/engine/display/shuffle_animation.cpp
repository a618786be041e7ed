#include "rules/engine/display/shuffle_animation.h"

#include "online/game_configs.h"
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
    // The switch outlasts the banner, so the subscription is the event owner's where there is one.
    Component& listener = GameConfigs2015::mee ? *GameConfigs2015::mee : static_cast<Component&>(*this);
    GameConfigs2015::CheckSkipLevelEvent.unsubscribe(listener);
    GameConfigs2015::CheckSkipLevelEvent.subscribe(listener, &ShuffleAnimation::CheckSkipLevelButton);
}

void ShuffleAnimation::Reset(bool /*reset*/) {
    defaultScale = object().localScale;
    Reset();
}

void ShuffleAnimation::CheckSkipLevelButton() {
    gameConfigs::applySkipSwitch();
}

Routine ShuffleAnimation::PlayAnim() {
    if (!BoardUtils::wc || BoardUtils::wc->isGameOver) co_return;
    object().setActive(true);
    if (auto* banner = object().get<Renderer>()) banner->sortingOrder = 1;
    tween::stop(object());
    tween::scaleTo(object(), axes(defaultScale));
    const Ref<Object> banner = object();
    co_await seconds(2);
    // The routine is run by another component, which may outlive this one.
    if (banner) tween::scaleTo(*banner, axes(Vec3{0}));
}

}  // namespace tarnwick
