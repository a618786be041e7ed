#pragma once

#include "support/test_driver.h"

namespace tarnwick {

// The whole game, not yet launched.
class Game : public TestDriver {
public:
    explicit Game(Settings settings = {}, unsigned seed = 1);
    // Tests hold a level or an offer as the game it launches.
    virtual ~Game() = default;

    // Launches, and waits until the level map takes touches.
    void openMap();
};

}  // namespace tarnwick
