// Measures built clips as the game will decode them, prints a line for each and fails if any is unfit to play.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "clip_file.h"

namespace tarnwick::sound {
namespace {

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

bool check(const std::filesystem::path& path) {
    const Samples clip = readClip(path);
    if (clip.size() < samplesIn(0.03)) {
        std::printf("%s  TOO SHORT\n", path.c_str());
        return false;
    }
    const bool isMusic = path.extension() == ".ogg";
    const double seconds = static_cast<double>(clip.size()) / sampleRate;
    const double peak = toDecibels(peakOf(clip));
    const double loudness = toDecibels(loudnessOf(clip));
    const double ends = toDecibels(std::max(peakOf(std::span(clip).first(4)), peakOf(std::span(clip).last(4))));
    const double seam = toDecibels(seamCorner(clip));

    std::string faults;
    if (loudness < -35) faults += "  SILENT";
    if (peak >= -1) faults += "  PEAK TOO HIGH";
    if (ends > -46) faults += "  ENDS NOT FADED";
    if (seam > -46) faults += "  CLICK AT THE SEAM";
    if (isMusic && seconds < 30) faults += "  TUNE TOO SHORT";
    if (isMusic && loudness > -21) faults += "  TUNE DROWNS THE EFFECTS";
    std::printf("%-22s %5.2f s  peak %5.1f  loudness %5.1f  ends %6.1f  seam %6.1f%s\n", path.filename().c_str(),
                seconds, peak, loudness, ends, seam, faults.c_str());
    return faults.empty();
}

}  // namespace
}  // namespace tarnwick::sound

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: check_clips CLIP...\n", stderr);
        return 2;
    }
    try {
        return std::count_if(argv + 1, argv + argc, tarnwick::sound::check) == argc - 1 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
