#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// The overlay that covers a change of scene. Whoever leaves a scene switches it on, and the next scene switches it off.
class FadeImage : public Component {
public:
    static inline Ref<FadeImage> Instance;

    void SetFade(bool isActicve) { object().setActive(isActicve); }

private:
    void onCreate() override;
};

// Shows or hides the fade overlay, when there is one.
void setFade(bool on);

}  // namespace tarnwick
