#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/settings.h"

namespace tarnwick {

// An option that a tool takes besides the game's.
struct ExtraOption {
    std::string name;
    std::string description;
    std::string& value;
    bool flag = false;  // Takes no value, and sets "yes".
};

// Reads the options, and the settings file that --config names, into `settings`. When the program should stop
// instead (--help, --version or a mistake), this has said why and gives the exit status.
std::optional<int> readCommandLine(int argc, char** argv, const std::string& description, Settings& settings,
                                   const std::vector<ExtraOption>& extras = {});

}  // namespace tarnwick
