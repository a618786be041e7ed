#pragma once

#include "driver/driver.h"

namespace tarnwick {

// The objects, cells aside, that would take a tap now.
std::vector<Object*> buttonsOnScreen(Driver& driver);

// These use only the pointer, and throw DriverError when a player would be stuck.

// Leaves whatever is up, until the map is bare.
void returnToMap(Driver& driver);
// From the bare map: drags it, opens a level and makes a move there. Without a life, it first waits for one.
void proveMapUsable(Driver& driver);

}  // namespace tarnwick
