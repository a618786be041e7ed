#include "mixer.h"

#include <algorithm>
#include <deque>
#include <numbers>

#include "loudness.h"
#include "voice.h"

namespace tarnwick::sound {
namespace {

constexpr double reverbTime = 1.3;        // seconds to fall by 60 dB
constexpr double truePeakCeiling = -1.6;  // dBTP: under -1 with room for what the Vorbis encoder adds
constexpr double limiterCeiling = -2.2;   // dBFS: under the true peak, which can pass the samples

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

// Holds every sample under `ceiling` with a gain that dips just ahead of a peak and recovers over a few dozen
// milliseconds, so that a sharp hit can be as loud as a sustained note without clipping.
void limit(Samples& clip, float ceiling) {
    constexpr double recovery = 0.08;  // seconds
    const std::size_t ahead = samplesIn(0.002);
    const auto rise = static_cast<float>(1 - std::exp(-1 / (recovery * sampleRate)));

    const auto wanted = [&](std::size_t i) { return std::min(1.f, ceiling / std::max(std::abs(clip[i]), 1e-9f)); };
    // The least gain wanted over the next `ahead` samples, allowed back up towards 1 no faster than `rise`.
    Samples gain(clip.size());
    std::deque<std::size_t> least;  // indices in order, their wanted gains rising
    float last = 1;
    for (std::size_t i = 0, next = 0; i < clip.size(); ++i) {
        for (; next < std::min(clip.size(), i + ahead); ++next) {
            while (!least.empty() && wanted(least.back()) >= wanted(next)) least.pop_back();
            least.push_back(next);
        }
        while (least.front() < i) least.pop_front();
        last = gain[i] = std::min(wanted(least.front()), last + (1 - last) * rise);
    }
    // Averaged over the last `ahead` samples, the gain at a peak is still no more than that peak wants.
    double sum = ahead * gain.front();
    Samples smooth(clip.size());
    for (std::size_t i = 0; i < clip.size(); ++i) {
        sum += gain[i] - gain[i >= ahead ? i - ahead : 0];
        smooth[i] = static_cast<float>(sum / ahead);
    }
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] *= smooth[i];
}

// Brings the clip to the loudness that the score asks for, limiting its peaks, and gives the most that the limiter
// took off, in dB. A loop is limited as it plays, round and round, so that the gain meets itself at the seam.
double setLoudness(Samples& clip, const Score& score) {
    const Samples dry = clip;
    const std::size_t rounds = score.loopLength ? 3 : 1;
    const auto limited = [&](double gain) {
        Samples played(dry.size() * rounds);
        for (std::size_t i = 0; i < played.size(); ++i) played[i] = dry[i % dry.size()] * fromDecibels(gain);
        const Samples before = played;
        limit(played, fromDecibels(limiterCeiling));
        const std::size_t from = dry.size() * (rounds / 2);
        std::copy_n(played.begin() + static_cast<std::ptrdiff_t>(from), dry.size(), clip.begin());
        float least = 1;
        for (std::size_t i = from; i < from + dry.size(); ++i)
            if (std::abs(before[i]) > 1e-6f) least = std::min(least, played[i] / before[i]);
        return -toDecibels(least);
    };
    double gain = score.loudness - loudnessOf(dry).integrated;
    double reduction = limited(gain);
    for (int pass = 0; pass < 12; ++pass) {
        const double miss = score.loudness - loudnessOf(clip).integrated;
        if (std::abs(miss) < 0.05) break;
        gain += miss;
        reduction = limited(gain);
    }
    const float over = static_cast<float>(loudnessOf(clip).truePeak - truePeakCeiling);
    if (over > 0)
        for (float& sample : clip) sample *= fromDecibels(-over);
    return reduction;
}

}  // namespace

Mixed mix(const Score& score) {
    Samples clip = sumNotes(score.notes);
    addReverb(clip, score.reverb);
    if (score.loopLength) {
        wrapTail(clip, samplesIn(*score.loopLength));
    } else {
        trimTail(clip);
    }

    // A loop meets itself at the seam, and the game fades it in when it starts.
    if (!score.loopLength) {
        fadeFrom(clip.begin(), std::min(clip.size(), samplesIn(0.006)));
        fadeFrom(clip.rbegin(), std::min(clip.size(), samplesIn(0.03)));
    }
    const double limited = setLoudness(clip, score);
    return {std::move(clip), limited};
}

}  // namespace tarnwick::sound
