#pragma once

#include <string>

#include "soak/savings.h"

namespace tarnwick {

// Lets the monkey of this seed play on the folder in a child process, and kills that at a random moment, most often
// within a few steps of a save. Then it opens the store, and returns what that holds. Throws DriverError unless the
// store is whole, and holds just what the last finished step saved or what a next step may have.
Savings killDuringPlay(unsigned seed, const std::string& dataFolder);

}  // namespace tarnwick
