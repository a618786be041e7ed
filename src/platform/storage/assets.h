#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Where a file that ships with the game is, whether the game runs from its build folder or is installed.
std::string assetPath(std::string_view relative);

namespace app {

// A file that ships with the game ("levels/zeviraruv.xml"). Throws an error that names it when there is none.
std::string readAsset(std::string_view path);

}  // namespace app

}  // namespace tarnwick
