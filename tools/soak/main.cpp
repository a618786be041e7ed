/*
 * Runs the soak in one of two ways: seeded monkey players until enough game time is filled, or
 * repeated kills of the game during play. Both go on past a failure and count it, and the count
 * decides the exit status. The monkey players share one Coverage, whose game seconds also decide
 * when the run may stop.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>

#include "driver/temp_folder.h"
#include "soak/kills.h"
#include "soak/monkey.h"

namespace tarnwick {
namespace {

constexpr int boutsPerPlayer = 6;
constexpr int killsPerPlayer = 5;

struct Options {
    unsigned seed = 1;
    double hours = 1;
    int kills = 0;
    std::string shots;
};

bool runPlayer(unsigned seed, const Options& options, Coverage& coverage) {
    // Declared before the monkey, so that the folder outlives the driver that works in it.
    const TempFolder folder;
    // Outside the try block, since the handler still needs its trail and its driver.
    Monkey monkey(seed, folder.path(), coverage);
    monkey.draws = true;
    try {
        for (int bout = 0; bout < boutsPerPlayer; ++bout) monkey.bout();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {}: {}\n  after {}\n", seed, error.what(), monkey.trail());
        if (!options.shots.empty()) monkey.driver().screenshot(fmt::format("{}/{}.png", options.shots, seed));
        return false;
    }
}

int runMonkeys(const Options& options) {
    // The OpenGL driver leaks a little whenever it is unloaded, which the sanitizer would report.
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    Coverage coverage;
    int failures = 0;
    unsigned seed = options.seed;
    do {
        // The time is checked only between players, so one always runs, even for 0 hours, and the
        // last may go over.
        if (!runPlayer(seed, options, coverage)) ++failures;
        fmt::print(stderr, "seed {} is done; {:.2f} hours so far\n", seed++, coverage.gameSeconds / 3600);
    } while (coverage.gameSeconds < options.hours * 3600);
    coverage.print();
    return failures;
}

int runKills(const Options& options) {
    int failures = 0;
    std::optional<TempFolder> folder;
    for (int kill = 0; kill < options.kills; ++kill) {
        // Five kills in a row share a folder, so all but the first begin from what the earlier
        // ones left behind. With 12 kills, new folders come at kill 0, 5 and 10.
        if (kill % killsPerPlayer == 0) folder.emplace();
        const unsigned seed = options.seed + static_cast<unsigned>(kill);
        try {
            fmt::print("kill {}: {}\n", kill + 1, killDuringPlay(seed, folder->path()).describe());
        } catch (const std::exception& error) {
            fmt::print(stderr, "kill {}: {}\n", kill + 1, error.what());
            ++failures;
        }
        // Output to a pipe is buffered, and would otherwise show up long after the kill it tells
        // of.
        std::fflush(stdout);
    }
    return failures;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    tarnwick::Options options;
    CLI::App parser("Lets a monkey loose on Tarnwick, or kills the game again and again while it plays.");
    parser.add_option("--seed", options.seed, "The first player's seed")->capture_default_str();
    auto* hours =
        parser.add_option("--hours", options.hours, "Game time to fill; 0 is one player")->capture_default_str();
    parser.add_option("--kills", options.kills, "Kill the game this many times instead")->excludes(hours);
    parser.add_option("--shots", options.shots, "A folder for a picture of each failure")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(parser, argc, argv);

    const int failures = options.kills > 0 ? tarnwick::runKills(options) : tarnwick::runMonkeys(options);
    fmt::print("{} failures\n", failures);
    return failures == 0 ? 0 : 1;
}
