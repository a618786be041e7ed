#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// The banner that grows, stays a moment and shrinks away when the board is reshuffled. It also applies the remote
// skip-level switch, which is why screens without a banner ask for one too.
class ShuffleAnimation : public Component {
public:
    // Makes a bare one when the scene has none.
    static ShuffleAnimation& Instance();

    Vec3 defaultScale{1};  // The size that it grows to: its own when it was created.

    Routine PlayAnim();
    void Reset() { object().localScale = Vec3{0}; }
    // The same, after taking its present size for the one to grow to. The argument means nothing.
    void Reset(bool reset);
    void hideShuffleObject() { object().setActive(false); }

private:
    static inline Ref<ShuffleAnimation> _instance;

    void onCreate() override;
};

}  // namespace tarnwick
