// Measures built clips as the game will decode them and play them, prints a line for each and fails if any is unfit:
// every tune at one loudness, every effect within a few LU of the tunes, every bed of a page well under them, and no
// peak that a player's device could clip.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "clip_file.h"
#include "loudness.h"
#include "recipe.h"

namespace tarnwick::sound {
namespace {

// LUFS, as the player hears them.
constexpr double tuneLoudness = -18;
constexpr double tuneReach = 1;
constexpr double effectReach = 3;
constexpr double bedBelowTunes[]{5, 9};
constexpr double highestTruePeak = -1;  // dBTP
constexpr double bedsDip = 15;          // LU under its own loudness that a bed may fall to for a moment

// The sharpest corner in the waveform where the clip's end runs into its start. A click is such a corner.
float seamCorner(const Samples& clip) {
    constexpr std::size_t reach = 8;
    Samples seam(clip.end() - reach, clip.end());
    seam.insert(seam.end(), clip.begin(), clip.begin() + reach);
    float sharpest = 0;
    for (std::size_t i = 2; i < seam.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(seam[i] - 2 * seam[i - 1] + seam[i - 2]));
    }
    return sharpest;
}

// The loudness that the player should hear: a tune, an effect, or a bed that loops behind a page.
struct Band {
    const char* name;
    double lowest;
    double highest;
};

Band bandOf(bool isMusic, const Score& score) {
    if (isMusic) return {"tune", tuneLoudness - tuneReach, tuneLoudness + tuneReach};
    if (score.loopLength) return {"bed", tuneLoudness - bedBelowTunes[1], tuneLoudness - bedBelowTunes[0]};
    return {"effect", tuneLoudness - effectReach, tuneLoudness + effectReach};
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
    const Band band = bandOf(isMusic, score);
    const double seconds = static_cast<double>(clip.size()) / sampleRate;
    const Loudness measured = loudnessOf(clip);
    const double heard = measured.integrated + toDecibels(static_cast<float>(score.volume));
    const double ends = toDecibels(std::max(peakOf(std::span(clip).first(4)), peakOf(std::span(clip).last(4))));
    const double seam = toDecibels(seamCorner(clip));

    std::string faults;
    if (heard < band.lowest) faults += "  TOO QUIET";
    if (heard > band.highest) faults += "  TOO LOUD";
    if (measured.truePeak >= highestTruePeak) faults += "  PEAK TOO HIGH";
    if (ends > -46) faults += "  ENDS NOT FADED";
    if (seam > -46) faults += "  CLICK AT THE SEAM";
    if (isMusic && seconds < 30) faults += "  TUNE TOO SHORT";
    if (!isMusic && score.loopLength && quietestMomentOf(clip) < measured.integrated - bedsDip) {
        faults += "  FALLS SILENT";
    }
    std::printf(
        "%-18s %-6s %5.2f s  %5.1f LUFS at volume %.2f: heard %5.1f (%.0f to %.0f)  true peak %5.1f dBTP  "
        "ends %6.1f  seam %6.1f%s\n",
        path.filename().c_str(), band.name, seconds, measured.integrated, score.volume, heard, band.lowest,
        band.highest, measured.truePeak, ends, seam, faults.c_str());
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
