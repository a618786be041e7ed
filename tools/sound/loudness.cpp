/*
 * Measures mono sound with libebur128, and high-passes it with a filter of its own. Each
 * measurement starts a fresh meter in the modes its queries need, feeds it samples in playing
 * order and reads the result, so nothing carries over between calls. A library call that reports
 * failure ends in std::runtime_error, and the meter is released on that path too.
 */
#include "loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "samples.h"

namespace tarnwick::sound {
namespace {

// The library wants the address of the pointer so that it can null it; here that is the lambda's
// own copy.
const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
using Meter = std::unique_ptr<ebur128_state, decltype(destroy)>;

Meter meterFor(int modes) {
    Meter meter(ebur128_init(1, sampleRate, modes), destroy);
    if (!meter) throw std::runtime_error("cannot start the loudness meter");
    return meter;
}

}  // namespace

Loudness loudnessOf(std::span<const float> samples) {
    const Meter meter = meterFor(EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);

    // A 0.1 s clip of 4410 samples gets 13230 zeros to reach 17640. The min keeps the unsigned
    // subtraction from wrapping for longer clips, which get none.
    const Samples silence(samplesIn(0.4) - std::min(samplesIn(0.4), samples.size()));
    double integrated = -HUGE_VAL;
    double peak = 0;
    if (ebur128_add_frames_float(meter.get(), samples.data(), samples.size()) != EBUR128_SUCCESS ||
        ebur128_add_frames_float(meter.get(), silence.data(), silence.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &integrated) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter.get(), 0, &peak) != EBUR128_SUCCESS) {
        throw std::runtime_error("cannot measure the loudness");
    }
    // The library gives the peak as an amplitude: 0.5 becomes about -6 dBTP, and 0 becomes minus
    // infinity.
    return {.integrated = integrated, .truePeak = 20 * std::log10(peak)};
}

double quietestMomentOf(std::span<const float> loop) {
    const Meter meter = meterFor(EBUR128_MODE_M);
    const std::size_t step = samplesIn(0.01);
    double quietest = HUGE_VAL;
    // Once round to fill the meter's window, then once more to read it at every step.
    for (std::size_t played = 0; played < 2 * loop.size();) {
        const std::size_t at = played % loop.size();
        // Cut short at the end of the loop, so that the next block starts again at its first
        // sample.
        const std::size_t count = std::min(step, loop.size() - at);
        double moment = 0;
        if (ebur128_add_frames_float(meter.get(), &loop[at], count) != EBUR128_SUCCESS ||
            ebur128_loudness_momentary(meter.get(), &moment) != EBUR128_SUCCESS) {
            throw std::runtime_error("cannot measure the loudness");
        }
        played += count;
        // Readings from the first round still include the silence before the start, so they do not
        // count.
        if (played > loop.size()) quietest = std::min(quietest, moment);
    }
    return quietest;
}

std::vector<double> shortTermLoudnessOf(std::span<const float> samples, double every) {
    const Meter meter = meterFor(EBUR128_MODE_S);
    const std::size_t step = samplesIn(every);
    const std::size_t window = samplesIn(3);
    std::vector<double> loudness;
    for (std::size_t at = 0; at + step <= samples.size(); at += step) {
        double moment = 0;
        if (ebur128_add_frames_float(meter.get(), &samples[at], step) != EBUR128_SUCCESS ||
            ebur128_loudness_shortterm(meter.get(), &moment) != EBUR128_SUCCESS) {
            throw std::runtime_error("cannot measure the loudness");
        }
        // With `every` at 1, the first reading kept is the third, and a 10.5 s clip gives eight;
        // the last half second is not a whole step and is dropped.
        if (at + step >= window) loudness.push_back(moment);
    }
    return loudness;
}

// A biquad as the audio EQ cookbook gives it, with the Q of a Butterworth filter.
std::vector<float> highPassed(std::span<const float> samples, double frequency) {
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;  // for a Q of 1 / sqrt(2)
    const double a0 = 1 + alpha;
    // The coefficients are already divided by a0. The third feed-forward one equals b0, so b0
    // serves twice below.
    const double b0 = (1 + std::cos(w)) / 2 / a0;
    const double b1 = -(1 + std::cos(w)) / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    std::vector<float> out(samples.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = b0 * samples[i] + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        // History moves on only after y is computed; exchange hands the old value down as it
        // stores the new one.
        x2 = std::exchange(x1, samples[i]);
        y2 = std::exchange(y1, y);
        out[i] = static_cast<float>(y);
    }
    return out;
}

}  // namespace tarnwick::sound
