#pragma once

#include "driver/driver.h"

namespace tarnwick {

// Launches the game if need be, and leaves whatever scene is up for the level map.
void goToMap(Driver& driver);

// Goes to the map, and has the levels that follow played without their tutorial steps and help pages.
void turnOffHelp(Driver& driver);

// Goes to the map and opens the level-start popup of a level.
void chooseLevel(Driver& driver, int number);

// Starts a level (1000 and up for a challenge) from the map as its button and the play button would, whatever the
// locks and the lives. Returns after the level's first frame; fails when the level cannot be read.
void startLevel(Driver& driver, int number);

}  // namespace tarnwick
