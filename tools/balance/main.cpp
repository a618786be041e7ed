/*
 * Measures how levels play by having a bot run each one over a range of seeds, as a casual player,
 * an expert or both. main turns the command line into Options; balance lays out one Trial for each
 * level, player and seed and hands them to runTrials, whose callback gathers the results by level
 * and player. A group is printed once it is full, as a table row or a JSON line, in the order of
 * the levels however the runs finish. The exit status is 1 if a run had trouble, and losing is not
 * trouble.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "balance/trial.h"
#include "rules/engine/level/level_document.h"

namespace tarnwick {
namespace {

struct Options {
    std::string levels = "1-105,1000-1019";
    int seeds = 40;
    int firstSeed = 1;
    // hardware_concurrency may answer 0 when it cannot tell, and there must be at least one
    // worker.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<bot::Player> players{bot::Player::Casual, bot::Player::Expert};
    std::string levelFile;
    bool json = false;
};

const char* nameOf(bot::Player player) {
    return player == bot::Player::Casual ? "casual" : "expert";
}

// The form "1-10,14,1000-1019".
std::set<int> parseLevels(const std::string& text) {
    constexpr int highest = 9999;
    // A set, so that overlapping ranges count a level once: "1-3,2" gives 1, 2 and 3. A level
    // planned twice would bring more results than balance expects for its row.
    std::set<int> levels;
    std::istringstream ranges(text);
    for (std::string range; std::getline(ranges, range, ',');) {
        std::istringstream parts(range);
        int first = 0;
        parts >> first;
        int last = first;
        char dash = '-';
        // A lone "14" has already reached the end, so last stays 14. In "10-12" the text goes on,
        // and both a dash and a second number must follow.
        if (!parts.eof()) parts >> dash >> last;
        // Refuses "12-", "5-3" and "1-5x", and checks the upper limit before the range is
        // expanded.
        if (parts.fail() || !parts.eof() || dash != '-' || first < 1 || last < first || last > highest)
            throw std::runtime_error("--levels: \"" + range + "\" is not a level or a range of levels");
        for (int level = first; level <= last; ++level) levels.insert(level);
    }
    return levels;
}

// The game would pass over a file that it cannot read, and the built-in levels would be measured instead.
void checkLevelFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path);
    // The game would play the built-in levels in place of one that lacks a level.
    LevelDocument{std::string(std::istreambuf_iterator<char>(file), {})}.checkEveryLevel();
}

template <class Field>
int sum(const std::vector<Trial>& trials, Field Trial::*field) {
    // A bool adds 1 when true, so this also counts wins, three-star runs and stalls.
    int total = 0;
    for (const Trial& trial : trials) total += trial.*field;
    return total;
}

// The value that this share of the wins stay within; 0 when there are none.
template <class Field>
Field amongWins(const std::vector<Trial>& trials, Field Trial::*field, double share) {
    std::vector<Field> values;
    for (const Trial& trial : trials)
        if (trial.won) values.push_back(trial.*field);
    std::ranges::sort(values);
    // Picks a position in the sorted wins: of 10, a share of 0.9 gives lround(8.1) = 8, the ninth
    // smallest. The empty case is settled first because size() - 1 would wrap round.
    return values.empty() ? 0 : values[std::lround(share * static_cast<double>(values.size() - 1))];
}

constexpr const char* tableRow = "{:>5} {:>6} {:>5} {:>5} {:>8} {:>6} {:>10} {:>6} {:>9} {:>9} {:>9} {:>10}\n";

// `trials` is one full group, not empty, all of one level and player. starScore works in whole
// numbers and ends on a full hundred: a score of 61,234 gives 6,000,932 / 60 = 100,015, then
// 100,000.
void printRow(const std::vector<Trial>& trials, bool json) {
    const int level = trials.front().level, runs = static_cast<int>(trials.size());
    const char* player = nameOf(trials.front().player);
    const int wins = sum(trials, &Trial::won), threeStars = sum(trials, &Trial::threeStars);
    const int stalls = sum(trials, &Trial::stalled), reshuffles = sum(trials, &Trial::reshuffles);
    const int moves = sum(trials, &Trial::moves);
    const int winMoves = amongWins(trials, &Trial::moves, 0.5), winMoves90 = amongWins(trials, &Trial::moves, 0.9);
    const std::int64_t winScore = amongWins(trials, &Trial::score, 0.5);
    // The third star lights at 60/98 of the star score. This one would give it to about a third of the wins.
    const std::int64_t starScore = amongWins(trials, &Trial::score, 0.65) * 98 / 60 / 100 * 100;
    if (json) {
        std::vector<int> wonIn;
        for (const Trial& trial : trials)
            if (trial.won) wonIn.push_back(trial.moves);
        std::ranges::sort(wonIn);
        // Here "moves" is the total over all runs, where the table shows the average. Doubled
        // braces print as single ones.
        fmt::print(R"({{"level":{},"player":"{}","runs":{},"wins":{},"threeStars":{},"stalls":{},"reshuffles":{},)"
                   R"("moves":{},"winMoves":{},"winMoves90":{},"winScore":{},"starScore":{},"wonIn":[{}]}})"
                   "\n",
                   level, player, runs, wins, threeStars, stalls, reshuffles, moves, winMoves, winMoves90, winScore,
                   starScore, fmt::join(wonIn, ","));
    } else {
        // Three stars are a share of the wins, not of the runs: 9 of 27 wins show 33%, and max
        // keeps a level without wins from dividing by zero.
        fmt::print(tableRow, level, player, runs, fmt::format("{}%", 100 * wins / runs),
                   fmt::format("{}%", 100 * threeStars / std::max(wins, 1)), stalls, reshuffles, moves / runs, winMoves,
                   winMoves90, winScore, starScore);
    }
    std::fflush(stdout);
}

void printTrouble(const Trial& trial) {
    // The second line is a shell command that plays the same level, seed and player again, once a
    // folder is put in place of FRESH_FOLDER.
    fmt::print(stderr,
               "level {0}, seed {1}, {3} player: {2}\n  printf 'help off\\nlevel {0}\\nplay{4}\\n' | tarnwick-drive "
               "--network off --seed {1} --data-dir FRESH_FOLDER\n",
               trial.level, trial.seed, trial.trouble, nameOf(trial.player),
               trial.player == bot::Player::Casual ? " casual" : "");
}

int balance(const Options& options) {
    if (!options.levelFile.empty()) checkLevelFile(options.levelFile);
    std::vector<Trial> trials;
    std::map<std::pair<int, bot::Player>, std::vector<Trial>> unprinted;
    for (const int level : parseLevels(options.levels)) {
        for (const bot::Player player : options.players) {
            // Makes the empty group now, so that the printing below sees which rows are still to
            // come and cannot skip ahead.
            unprinted[{level, player}];
            for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed)
                trials.push_back({level, static_cast<unsigned>(seed), player});
        }
    }
    if (!options.json)
        fmt::print(tableRow, "level", "player", "runs", "wins", "3 stars", "stalls", "reshuffles", "moves", "win moves",
                   "(90%)", "win score", "star score");
    std::fflush(stdout);

    const bool showsProgress = isatty(STDERR_FILENO);
    std::size_t done = 0;
    bool allWell = true;
    runTrials(trials, options.jobs, options.levelFile, [&](const Trial& trial) {
        if (showsProgress) fmt::print(stderr, "\r\033[K");
        if (*trial.trouble) printTrouble(trial);
        allWell = allWell && !*trial.trouble;
        unprinted[{trial.level, trial.player}].push_back(trial);
        // Results come in whatever order the workers finish. A full group for level 2 waits here
        // while level 1 lacks a run, and then both are printed in one go.
        while (!unprinted.empty() && std::ssize(unprinted.begin()->second) == options.seeds)
            printRow(unprinted.extract(unprinted.begin()).mapped(), options.json);
        if (++done < trials.size() && showsProgress) fmt::print(stderr, "{} of {} runs", done, trials.size());
    });
    return allWell ? 0 : 1;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    tarnwick::Options options;
    std::string dataDir;
    CLI::App parser("Plays Tarnwick's levels with the bot, and prints how each went.");
    parser.add_option("--levels", options.levels, "Which levels")->capture_default_str();
    std::optional<tarnwick::bot::Player> player;
    using tarnwick::bot::Player;
    const std::map<std::string, Player> players{{"casual", Player::Casual}, {"expert", Player::Expert}};
    parser.add_option("--player", player, "casual or expert; both when it is left out")
        ->transform(CLI::CheckedTransformer(players));
    // At least one, since printRow looks at the first trial and divides by the number of runs.
    parser.add_option("--seeds", options.seeds, "Runs of each level")->check(CLI::Range(1, 100'000));
    parser
        .add_option("--first-seed", options.firstSeed,
                    "The first seed of the runs, so that a check can play seeds that the tuning never saw")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    parser.add_option("--jobs", options.jobs, "Worker processes")->check(CLI::Range(1, 256));
    auto* file = parser.add_option("--file", options.levelFile, "A level file to play in place of the built-in one");
    // Both options end up in levelFile, so they cannot be given together.
    parser.add_option("--data-dir", dataDir, "Play this folder's zeviraruv.xml")->excludes(file);
    parser.add_flag("--json", options.json, "Print one JSON object a level");
    CLI11_PARSE(parser, argc, argv);
    if (!dataDir.empty()) options.levelFile = dataDir + "/zeviraruv.xml";
    if (player) options.players = {*player};

    try {
        return tarnwick::balance(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-balance: {}\n", error.what());
        return 1;
    }
}
