#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Brings in the parts of the level-start popup one after another, and hides them all at once.
class TargetPage : public Component {
public:
    static constexpr float scalval = 1.3f;  // The booster slots' full scale.
    static constexpr float board2RestY = -0.87f;

    static inline Ref<TargetPage> obj;

    Ref<Object> Board1, Board2;
    Ref<Object> ColorBomb, Hpower, Vpower;
    Ref<Object> PlayBtn, FbBtn, InviteBtn, TrClose;
    Ref<Object> back1, back2;

    void HidePageAnimation();
    void startPageAnimation();

private:
    void onCreate() override;
};

}  // namespace tarnwick
