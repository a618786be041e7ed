#include "loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "samples.h"

namespace tarnwick::sound {

Loudness loudnessOf(std::span<const float> samples) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(1, sampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK), destroy);
    if (!meter) throw std::runtime_error("cannot start the loudness meter");

    const Samples silence(samplesIn(0.4) - std::min(samplesIn(0.4), samples.size()));
    double integrated = -HUGE_VAL;
    double peak = 0;
    if (ebur128_add_frames_float(meter.get(), samples.data(), samples.size()) != EBUR128_SUCCESS ||
        ebur128_add_frames_float(meter.get(), silence.data(), silence.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &integrated) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter.get(), 0, &peak) != EBUR128_SUCCESS) {
        throw std::runtime_error("cannot measure the loudness");
    }
    return {.integrated = integrated, .truePeak = 20 * std::log10(peak)};
}

}  // namespace tarnwick::sound
