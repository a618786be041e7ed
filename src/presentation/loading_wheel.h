#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "platform/time/task.h"

namespace tarnwick {

// The wheel that is shown while a scene loads.
class AsyncLevelLoadingAnim : public Component {
public:
    Ref<Object> wheel;
    std::vector<Ref<Object>> fruits_mc;

    void showme();
    void hideme();
    // Swells the fruits one after another, until the wheel is hidden.
    void TweenStart();

private:
    void onCreate() override { object().keepAcrossScenes(); }

    std::size_t fruit_count = 0;
    Task nextFruit_;
};

}  // namespace tarnwick
