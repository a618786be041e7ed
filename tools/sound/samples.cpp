/*
 * Finds the largest absolute sample value, which is 0 for no samples.
 */
#include "samples.h"

#include <algorithm>

namespace tarnwick::sound {

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace tarnwick::sound
