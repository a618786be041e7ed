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

// On the popup's sheet: a press where the play button will stand, made while it is still on its way, waits for it and
// presses it once it has come.
class PlayAhead : public Component {
public:
    Bounds restArea;  // The play button's, in the sheet's coordinates.

    void forget() { waiting_ = false; }

private:
    void onPointerDown() override;
    void onUpdate() override;

    bool waiting_ = false;
};

}  // namespace tarnwick
