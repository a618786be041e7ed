#include "samples.h"

#include <algorithm>

namespace tarnwick::sound {

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float loudnessOf(std::span<const float> samples) {
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

}  // namespace tarnwick::sound
