#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Counts what the board announces into the player's lifetime counters: the specials made, the blockers broken, the
// pieces collected and the powers used. It lies beside the engine of a level.
class LifetimeCounts : public Component {
private:
    void onCreate() override;
};

}  // namespace tarnwick
