/*
 * Forks the worker processes and gathers their results over one shared pipe. Each worker plays its
 * share of the trials in turn, every one in a new folder with a new Driver, and writes the
 * filled-in Trial back as raw bytes. The parent reads and reports them one by one until the last
 * writer has gone, and then checks that each trial came back.
 */
#include "balance/trial.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <set>

#include "bot/bot.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "driver/temp_folder.h"
#include "platform/log.h"
#include "progress/store_manager.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/scenes.h"

namespace tarnwick {
namespace {

static_assert(sizeof(Trial) <= PIPE_BUF, "The workers share a pipe, and only so much is written in one piece.");

void playOut(Driver& driver, Trial& trial) {
    turnOffHelp(driver);
    startLevel(driver, trial.level);
    Bot bot(driver, trial.player, trial.seed);
    try {
        bot.play();
        bot.watchEnd();
        // Read after watchEnd, as the score is below, so that the end has been played out and its
        // bonus counted.
        trial.won = WinningConditions::obj->isWon();
    } catch (const StallError& stall) {
        trial.stalled = true;
        // Leaves the last byte zero, so a message of 300 characters is cut to 199 and still ends
        // properly.
        fmt::format_to_n(trial.trouble, sizeof trial.trouble - 1, "{}", stall.what());
    }
    trial.threeStars = trial.won && bar::StarCount == 3;
    trial.reshuffles = bot.reshuffles();
    trial.moves = bot.moves();
    trial.score = levelEngine().score;
}

Trial run(Trial trial, const std::string& levelFile) {
    try {
        const TempFolder folder;
        Driver driver({.settings = {.dataDir = folder.path(), .network = NetworkMode::Off},
                       .seed = trial.seed,
                       .scenes = gameScenes()});
        log::setThreshold(log::Level::Error);
        if (!levelFile.empty()) std::filesystem::copy_file(levelFile, StoreManager::APP_PERSISTENT_PATH());
        playOut(driver, trial);
    } catch (const std::exception& error) {
        fmt::format_to_n(trial.trouble, sizeof trial.trouble - 1, "{}", error.what());
    }
    return trial;
}

[[noreturn]] void work(const std::vector<Trial>& trials, int first, int stride, const std::string& levelFile, int out) {
    // Worker 1 of 4 plays trials 1, 5, 9 and so on, so the shares do not overlap.
    for (std::size_t i = first; i < trials.size(); i += stride) {
        const Trial done = run(trials[i], levelFile);
        if (write(out, &done, sizeof done) != sizeof done) _exit(1);
    }
    // _exit skips the exit handlers and the output buffers inherited from the parent.
    _exit(0);
}

}  // namespace

void runTrials(const std::vector<Trial>& trials, int jobs, const std::string& levelFile,
               const std::function<void(const Trial&)>& report) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    for (int worker = 0; worker < jobs; ++worker) {
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) continue;
        close(ends[0]);
        work(trials, worker, jobs, levelFile, ends[1]);
    }
    // While the parent held a writing end open, read below would never see the end of the pipe.
    close(ends[1]);

    std::set<std::tuple<int, unsigned, bot::Player>> reported;
    for (Trial done; read(ends[0], &done, sizeof done) == sizeof done;) {
        reported.emplace(done.level, done.seed, done.player);
        report(done);
    }
    close(ends[0]);
    while (wait(nullptr) > 0) continue;

    // A worker that dies loses its current trial and the rest of its share; the error names the
    // first in the list that is absent.
    for (const Trial& trial : trials)
        if (!reported.contains({trial.level, trial.seed, trial.player}))
            throw std::runtime_error(fmt::format("the game crashed on level {} with seed {}", trial.level, trial.seed));
}

}  // namespace tarnwick
