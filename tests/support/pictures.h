#pragma once

#include <string>

namespace tarnwick {

// A PNG file of that many pixels a side, of stripes, so that it packs small.
std::string pngOf(int side);

}  // namespace tarnwick
