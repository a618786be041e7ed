#pragma once

#include "samples.h"
#include "score.h"

namespace tarnwick::sound {

// The finished clip: notes summed, reverb added, ends faded and level set. A score always gives the same samples.
Samples mix(const Score& score);

}  // namespace tarnwick::sound
