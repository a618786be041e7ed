#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// The level-fail page: its board slides in with the lives that the player had, and the lost one swells and vanishes.
class LFAnim : public Component {
public:
    static constexpr float retryButtonScale = 3;

    static inline Ref<LFAnim> obj;

    Ref<Object> Board1;
    Ref<Object> RetryBtn;
    std::vector<Ref<Object>> lifes_obj;
    Ref<Object> FreeCoinsImage;

    // To be called before the life is taken.
    void startPageAnimation();
    void HidePageAnimation();

private:
    void onCreate() override;
    void onStart() override;
    Routine removeLife();
};

}  // namespace tarnwick
