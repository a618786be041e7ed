/*
 * Checks that the store survives a sudden death of the game. A forked child plays and sends a
 * report through a pipe at each save; the parent counts some of these, kills the child, and
 * compares what the folder holds with the last report.
 */
#include "soak/kills.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "platform/storage/preferences.h"
#include "soak/monkey.h"

namespace tarnwick {
namespace {

// Small enough for a pipe to carry whole.
struct Report {
    // Sent as raw bytes, which works because both ends are the same program after a fork.
    Savings savings;
    int level = 0;
};

[[noreturn]] void playUntilKilled(unsigned seed, const std::string& dataFolder, int pipe) {
    Coverage coverage;
    Monkey monkey(seed, dataFolder, coverage);
    monkey.onSaved = [pipe](const Savings& savings, int level) {
        const Report report{savings, level};
        if (::write(pipe, &report, sizeof report) < 0) ::_exit(1);
    };
    try {
        // Ends only by the kill or by an exception. The latter leads to _exit(1), which the parent
        // tells from a kill by the status.
        for (;;) monkey.bout();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n  after {}\n", error.what(), monkey.trail());
    }
    ::_exit(1);
}

}  // namespace

Savings killDuringPlay(unsigned seed, const std::string& dataFolder) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::close(ends[0]);
        playUntilKilled(seed, dataFolder, ends[1]);
    }
    ::close(ends[1]);

    Report last;
    // False once the pipe is empty and its writers are gone. For that the parent has to close its
    // own writing end first, or the reads after the kill would wait for ever.
    const auto hear = [&] { return ::read(ends[0], &last, sizeof last) == sizeof last; };
    std::mt19937 dice(seed);
    // Waits for one to eight saves, so `last` is filled before the kill unless the child ended by
    // itself, which the status check catches.
    for (auto saves = 1 + dice() % 8; saves > 0 && hear();) --saves;
    ::usleep(dice() % (dice() % 2 == 0 ? 5'000 : 500'000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (hear()) continue;
    ::close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw DriverError("the game failed before it was killed");

    const Savings found = Savings::of(Preferences(dataFolder));
    if (std::filesystem::exists(dataFolder + "/preferences.db.damaged")) throw DriverError("the store was damaged");
    found.checkFollows(last.savings, last.level);
    return found;
}

}  // namespace tarnwick
