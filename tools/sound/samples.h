/*
 * Fixes the sample format and rate, and converts between seconds and samples, decibels and
 * amplitude.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace tarnwick::sound {

// Mono sound, with full scale at -1 and 1.
using Samples = std::vector<float>;

constexpr int sampleRate = 44100;

inline std::size_t samplesIn(double seconds) {
    // Rounds to the nearest sample: 0.002 s is 88.2, so 88.
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline float fromDecibels(double level) {
    return static_cast<float>(std::pow(10, level / 20));
}

inline double toDecibels(float amplitude) {
    return 20 * std::log10(amplitude);
}

float peakOf(std::span<const float> samples);

}  // namespace tarnwick::sound
