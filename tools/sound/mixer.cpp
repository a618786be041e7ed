#include "mixer.h"

#include <algorithm>
#include <numbers>

#include "voice.h"

namespace tarnwick::sound {
namespace {

constexpr double reverbTime = 1.3;  // seconds to fall by 60 dB
constexpr double peakCeiling = -2;  // dBFS

Samples sumNotes(const std::vector<Note>& notes) {
    std::minstd_rand random;
    Samples sum;
    for (const Note& note : notes) {
        const Samples sound = renderNote(note, random);
        const std::size_t start = samplesIn(note.start);
        sum.resize(std::max(sum.size(), start + sound.size()));
        for (std::size_t i = 0; i < sound.size(); ++i) sum[start + i] += sound[i];
    }
    return sum;
}

// Schroeder's reverberator: damped echoes at unrelated intervals, smeared by all-pass filters.
void addReverb(Samples& dry, double amount) {
    constexpr std::size_t echoes[]{1087, 1213, 1327, 1451, 1579, 1693, 1811, 1949};
    constexpr std::size_t smears[]{563, 379, 211};
    constexpr float brightness = 0.55f;

    dry.resize(dry.size() + samplesIn(reverbTime));
    Samples wet(dry.size());
    for (std::size_t delay : echoes) {
        const float feedback = fromDecibels(-60.0 * delay / samplesIn(reverbTime));
        Samples line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % delay];
            damped += brightness * (slot - damped);
            wet[i] += damped / std::size(echoes);
            slot = dry[i] + feedback * damped;
        }
    }
    for (std::size_t delay : smears) {
        Samples line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + 0.5f * delayed;
            wet[i] = delayed - 0.5f * line[i % delay];
        }
    }
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(2 * amount) * wet[i];
}

// What still rings at the end of a loop is heard over its beginning.
void wrapTail(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimTail(Samples& samples) {
    const float floor = peakOf(samples) * fromDecibels(-48);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
}

void fadeFrom(auto edge, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++edge) {
        *edge *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / count));
    }
}

}  // namespace

Samples mix(const Score& score) {
    Samples clip = sumNotes(score.notes);
    addReverb(clip, score.reverb);
    if (score.loopLength) {
        wrapTail(clip, samplesIn(*score.loopLength));
    } else {
        trimTail(clip);
    }

    // Loops are also played once through, so they fade as well, but briefly enough to hide under the downbeat.
    fadeFrom(clip.begin(), std::min(clip.size(), samplesIn(0.002)));
    fadeFrom(clip.rbegin(), std::min(clip.size(), samplesIn(score.loopLength ? 0.003 : 0.03)));

    const float gain =
        std::min(fromDecibels(score.loudness) / loudnessOf(clip), fromDecibels(peakCeiling) / peakOf(clip));
    for (float& sample : clip) sample *= gain;
    return clip;
}

}  // namespace tarnwick::sound
