/*
 * Reads settings from the command line and plays the game's scenes in a window until that ends. An
 * exception thrown during play is printed to stderr and gives exit code 1.
 */
#include <fmt/core.h>

#include <exception>

#include "platform/host/command_line.h"
#include "platform/host/main_loop.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    using namespace tarnwick;
    Settings settings;
    if (const auto status = readCommandLine(argc, argv, "Tarnwick, a match-three puzzle game.", settings))
        return *status;
    try {
        playInWindow(settings, gameScenes());
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return 1;
    }
}
