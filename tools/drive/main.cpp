/*
 * Reads the options, then runs each line of standard input as a command on one Driver and prints
 * its answer. A failed command does not end the loop but makes the exit status 1, as does an
 * exception that escapes.
 */
#include <charconv>
#include <iostream>

#include "driver/commands.h"
#include "platform/host/command_line.h"
#include "scenes/scenes.h"

namespace tarnwick {
namespace {

int drive(int argc, char** argv) {
    DriverOptions options{.scenes = gameScenes()};
    std::string seed = std::to_string(options.seed), now = formatUtc(options.now), window;
    const std::vector<ExtraOption> extras{
        {"--seed", "Of the game's random numbers", seed},
        {"--now", "Where the wall clock starts, as " + now, now},
        {"--window", "Show the game in a window, drawn after every step as the game draws it", window, true}};
    const char* description = "Plays Tarnwick without a display: a command a line in, a line of JSON out.";
    if (const auto status = readCommandLine(argc, argv, description, options.settings, extras)) return *status;

    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
    // from_chars stops at the first character it cannot use, so "12x" leaves end at the x; only a
    // number that fills the whole string ends at its terminator.
    if (error != std::errc{} || *end != '\0') throw DriverError("--seed: expected a whole number");
    if (!parseUtc(now)) throw DriverError("--now: expected a time such as " + formatUtc(options.now));
    options.now = *parseUtc(now);
    options.onDisplay = !window.empty();

    Driver driver(std::move(options));
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Answer answer = runCommand(driver, line);
        // endl flushes, so a program at the other end of a pipe can read each answer before it
        // sends the next command.
        std::cout << answer.json << std::endl;
        allOk = allOk && answer.ok;
    }
    return allOk ? 0 : 1;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    try {
        return tarnwick::drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-drive: " << error.what() << '\n';
        return 1;
    }
}
