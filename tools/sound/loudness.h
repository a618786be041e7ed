#pragma once

#include <span>
#include <vector>

namespace tarnwick::sound {

// Loudness as ITU-R BS.1770 defines it, the way broadcasters and players measure it.
struct Loudness {
    double integrated;  // LUFS, gated over the whole clip
    double truePeak;    // dBTP: the highest level between the samples as well as on them
};

// A clip shorter than one 400 ms block of the measure is heard as that block, padded with silence.
Loudness loudnessOf(std::span<const float> samples);

// The quietest momentary loudness (over 400 ms) of a loop that plays round and round, in LUFS.
double quietestMomentOf(std::span<const float> loop);

// The short-term loudness (over 3 s) of each stretch that ends `every` seconds after the last, from the first that
// is whole, in LUFS.
std::vector<double> shortTermLoudnessOf(std::span<const float> samples, double every);

// Through a second-order high-pass filter at that frequency, as a small speaker would play the sound.
std::vector<float> highPassed(std::span<const float> samples, double frequency);

}  // namespace tarnwick::sound
