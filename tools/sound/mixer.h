#pragma once

#include "samples.h"
#include "score.h"

namespace tarnwick::sound {

struct Mixed {
    Samples clip;
    double limited;  // the most that the limiter took off, in dB
};

// The finished clip: notes summed, reverb added, ends faded and level set. A score always gives the same samples.
Mixed mix(const Score& score);

}  // namespace tarnwick::sound
