/*
 * Renders a note by adding sine partials and a band of filtered noise into one buffer, then
 * shaping the sum with an attack and release. Both sources follow the same pitch curve, so slides
 * and vibrato move them together. Noise draws advance the caller's generator, so a note's exact
 * samples depend on what was drawn before it.
 */
#include "voice.h"

#include <algorithm>
#include <numbers>

namespace tarnwick::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double highestFrequency = 16000;
constexpr double inaudible = 1e-4;

// The note's frequency at each of its samples, in turns a sample.
std::vector<double> pitchCurve(const Note& note, std::size_t count) {
    constexpr double scoopTime = 0.018;
    constexpr double vibratoRate = 5.4;
    constexpr double vibratoOnset = 0.3;
    constexpr std::size_t stride = 16;  // Pitch moves slowly enough to be worked out only this often.

    std::vector<double> curve(count);
    for (std::size_t i = 0; i < count; i += stride) {
        const double time = static_cast<double>(i) / sampleRate;
        // The slide ends at note.length and the release holds endPitch. The scoop starts at full
        // size and has shrunk to 37% after 18 ms, while the vibrato deepens over the first 0.3 s.
        const double pitch =
            std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0)) +
            note.instrument->scoop * std::exp(-time / scoopTime) +
            note.instrument->vibrato * std::min(time / vibratoOnset, 1.0) * std::sin(turn * vibratoRate * time);
        // Pitch 69 gives 440 Hz and 81 gives 880. The last block may be shorter than the stride,
        // so the fill is cut to stay inside the curve.
        std::fill_n(&curve[i], std::min(stride, count - i), 440 * std::exp2((pitch - 69) / 12) / sampleRate);
    }
    return curve;
}

// The decay is the time in seconds for the gain to fall to 37%. Zero or less means a steady gain.
double decayPerSample(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * sampleRate)) : 1;
}

void addPartial(Samples& out, const Partial& partial, const std::vector<double>& curve) {
    const double decay = decayPerSample(partial.decay);
    double gain = partial.gain;
    double phase = 0;
    // With gain 1 and a decay of 0.1 s, the loop stops after about 0.92 s.
    for (std::size_t i = 0; i < out.size() && gain > inaudible; ++i, gain *= decay) {
        const double step = curve[i] * partial.ratio;
        // A partial that is too high falls silent but its gain keeps decaying, so it can return
        // later in a slide at the right level.
        if (step * sampleRate > highestFrequency) continue;
        out[i] += static_cast<float>(gain) * std::sin(static_cast<float>(turn * phase));
        phase += step;
        if (phase >= 1) phase -= 1;
    }
}

// White noise through a state-variable band-pass filter, which stays stable while its frequency sweeps.
void addNoise(Samples& out, const Noise& noise, const std::vector<double>& curve, std::minstd_rand& random) {
    const auto uniform = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
    const double decay = decayPerSample(noise.decay);
    double gain = noise.gain;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < out.size() && gain > inaudible; ++i, gain *= decay) {
        const double input = uniform() <= noise.density ? 2 * uniform() - 1 : 0;
        // The tangent grows without bound towards half the sample rate, hence the cap on the
        // frequency.
        const double cutoff = std::tan(turn / 2 * std::min(curve[i] * noise.ratio, highestFrequency / sampleRate));
        const double band = (bandState + cutoff * (input - lowState)) / (1 + cutoff * (cutoff + 1 / noise.resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * cutoff * band;
        // Dividing by the power that gets through makes a low, narrow or sparse noise as strong as any other.
        out[i] += static_cast<float>(gain * band / std::sqrt(cutoff * noise.resonance * noise.density));
    }
}

}  // namespace

Samples renderNote(const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = *note.instrument;
    Samples out(samplesIn(note.length + instrument.release));
    const std::vector<double> curve = pitchCurve(note, out.size());
    for (const Partial& partial : instrument.partials) addPartial(out, partial, curve);
    addNoise(out, instrument.noise, curve, random);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double rise = std::min(i / (instrument.attack * sampleRate), 1.0);
        // This stays at 1 until the release begins. Halfway through the release it is 0.5, which
        // squares to a quarter of the gain.
        const double fall = std::min((out.size() - i) / (instrument.release * sampleRate), 1.0);
        out[i] *= static_cast<float>(note.gain * rise * fall * fall);
    }
    return out;
}

}  // namespace tarnwick::sound
