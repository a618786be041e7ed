#pragma once

#include <string>

#include "driver/driver.h"

namespace tarnwick {

// One line of JSON, and whether it reports success.
struct Answer {
    std::string json;
    bool ok;
};

// Carries out one line of the driver's command language (docs/driver.md).
Answer runCommand(Driver& driver, const std::string& line);

}  // namespace tarnwick
