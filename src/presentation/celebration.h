#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// The celebration of a won level: a banner springs open before a turning wheel of light, and gems fly out and back.
// Its objects start hidden, and it plays once.
class VelmoEffect : public Component {
public:
    static inline Ref<VelmoEffect> Instance;

    bool shouldRotate = false;
    Ref<Object> EffectWheel;
    Ref<Object> Popup;
    std::vector<Ref<Object>> Gems;
    Ref<Object> ParticlesVelmo;
    float Speed = 0;  // Degrees a frame.

    Routine ShowEffect();

private:
    void onCreate() override { Instance = this; }
    void onUpdate() override;
};

}  // namespace tarnwick
