// Measures built clips as the game will decode them and play them, prints a line for each and fails if any is unfit:
// every tune at one loudness, every effect within a few LU of the tunes, every bed of a page well under them, no peak
// that a player's device could clip, no clip that leans on the limiter, and no cue lost on a small speaker.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "clip_file.h"
#include "loudness.h"
#include "mixer.h"
#include "recipe.h"

namespace tarnwick::sound {
namespace {

// LUFS, as the player hears them.
constexpr double tuneLoudness = -18;
constexpr double tuneReach = 1;
constexpr double effectsReach[]{5, 3};  // LU under and over the tunes
// A tap, too short to fill one block of the measure, is heard as louder than it measures; and the game plays taps in
// runs, a landing or a tick after another.
constexpr double tapLength = 0.3;  // seconds
constexpr double tapBelowEffects = 6;
constexpr double bedBelowTunes[]{5, 9};
constexpr double highestTruePeak = -1;         // dBTP
constexpr double bedsDip = 15;                 // LU under its own loudness that a bed may fall to for a moment
constexpr double mostLimited = 2.2;            // dB that the limiter may take off a peak
constexpr double smallSpeaker = 400;           // Hz: a phone's speaker gives little below this
constexpr double mostLostOnASmallSpeaker = 4;  // LU, for an effect that has no low body to lose

float sharpestCornerOf(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

// The sharpest corner in the waveform where the clip's end runs into its start. A click is such a corner.
float seamCorner(const Samples& clip) {
    constexpr std::size_t reach = 8;
    Samples seam(clip.end() - reach, clip.end());
    seam.insert(seam.end(), clip.begin(), clip.begin() + reach);
    return sharpestCornerOf(seam);
}

// How far the 3 ms that span a loop's seam fall under the 200 ms around it, in dB: a fade there is heard as a gap.
double seamDip(const Samples& loop) {
    const auto power = [&](std::size_t reach) {
        double sum = 0;
        for (std::size_t i = loop.size() - reach; i < loop.size() + reach; ++i) {
            const float sample = loop[i % loop.size()];
            sum += sample * sample;
        }
        return sum / static_cast<double>(2 * reach);
    };
    return 10 * std::log10(power(samplesIn(0.1)) / std::max(power(samplesIn(0.0015)), 1e-12));
}

// The loudness that the player should hear: a tune, an effect, or a bed that loops behind a page.
struct Band {
    const char* name;
    double lowest;
    double highest;
};

Band bandOf(bool isMusic, const Score& score, double seconds) {
    if (isMusic) return {"tune", tuneLoudness - tuneReach, tuneLoudness + tuneReach};
    if (score.loopLength) return {"bed", tuneLoudness - bedBelowTunes[1], tuneLoudness - bedBelowTunes[0]};
    if (seconds < tapLength) {
        return {"tap", tuneLoudness - effectsReach[0] - tapBelowEffects,
                tuneLoudness + effectsReach[1] - tapBelowEffects};
    }
    return {"effect", tuneLoudness - effectsReach[0], tuneLoudness + effectsReach[1]};
}

// The recipe of a clip is the one of the same name in the same folder under `recipes`.
bool check(const std::filesystem::path& recipes, const std::filesystem::path& path) {
    const Samples clip = readClip(path);
    if (clip.size() < samplesIn(0.03)) {
        std::printf("%s  TOO SHORT\n", path.c_str());
        return false;
    }
    const Score score = readRecipe(recipes / path.parent_path().filename() / path.stem().concat(".recipe"));
    const bool isMusic = path.extension() == ".ogg";
    const double seconds = static_cast<double>(clip.size()) / sampleRate;
    const Band band = bandOf(isMusic, score, seconds);
    const Loudness measured = loudnessOf(clip);
    const double heard = measured.integrated + toDecibels(static_cast<float>(score.volume));
    const double limited = std::max(0.0, mix(score).limited);
    const double smallSpeakerLoss = measured.integrated - loudnessOf(highPassed(clip, smallSpeaker)).integrated;
    const double ends = toDecibels(std::max(peakOf(std::span(clip).first(4)), peakOf(std::span(clip).last(4))));
    const double seam = toDecibels(seamCorner(clip));

    std::string faults;
    if (measured.integrated < band.lowest) faults += "  TOO QUIET";
    if (measured.integrated > band.highest) faults += "  TOO LOUD";
    if (limited > mostLimited) faults += "  LIMITED TOO HARD";
    if (!isMusic && !score.loopLength && !score.lowBody && smallSpeakerLoss > mostLostOnASmallSpeaker)
        faults += "  LOST ON A SMALL SPEAKER";
    if (measured.truePeak >= highestTruePeak) faults += "  PEAK TOO HIGH";
    if (!score.loopLength && ends > -46) faults += "  ENDS NOT FADED";
    // A loop is heard round its seam as anywhere else: it may be as sharp there as its own sharpest sound.
    const double sharpestWithin = score.loopLength ? toDecibels(sharpestCornerOf(clip)) : -HUGE_VAL;
    if (seam > std::max(-46.0, sharpestWithin)) faults += "  CLICK AT THE SEAM";
    const double dip = score.loopLength ? seamDip(clip) : 0;
    // A tune may breathe before its downbeat; a bed goes on.
    if (!isMusic && dip > 6) faults += "  GAP AT THE SEAM";
    if (isMusic && seconds < 30) faults += "  TUNE TOO SHORT";
    if (!isMusic && score.loopLength && quietestMomentOf(clip) < measured.integrated - bedsDip) {
        faults += "  FALLS SILENT";
    }
    std::printf(
        "%-18s %-6s %5.2f s  %5.1f LUFS (%.0f to %.0f), at volume %.2f heard %5.1f  true peak %5.1f dBTP  "
        "limiter %4.1f dB  small speaker loses %4.1f LU  ends %6.1f  seam %6.1f, dip %5.1f dB%s\n",
        path.filename().c_str(), band.name, seconds, measured.integrated, band.lowest, band.highest, score.volume,
        heard, measured.truePeak, limited, smallSpeakerLoss, ends, seam, dip, faults.c_str());
    return faults.empty();
}

}  // namespace
}  // namespace tarnwick::sound

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: check_clips RECIPE_FOLDER CLIP...\n", stderr);
        return 2;
    }
    try {
        const auto fit = std::count_if(argv + 2, argv + argc,
                                       [&](const char* clip) { return tarnwick::sound::check(argv[1], clip); });
        return fit == argc - 2 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
