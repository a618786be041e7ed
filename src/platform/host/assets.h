#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Where a file that ships with the game is, whether the game runs from its build folder or is installed.
std::string assetPath(std::string_view relative);

}  // namespace tarnwick
