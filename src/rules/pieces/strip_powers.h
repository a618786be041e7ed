#pragma once

#include "rules/engine/armed_powers.h"

namespace tarnwick {

// The powers as the power strip has them armed, which the level hands to the engine.
class StripPowers final : public ArmedPowers {
public:
    bool takeTouch(Board& cell) override;
    bool lollipopSelected() const override;
    bool lollipopReady() const override;
    void lollipopSpent() override;
    void swingLollipop(Vec3 world) override;
    bool swapperSelected() const override;
    bool swapsFreely() const override;
    void freeSwapSpent() override;
};

}  // namespace tarnwick
