#pragma once

#include <filesystem>

#include "score.h"

namespace tarnwick::sound {

// Reads a recipe, in the format that assets/sound/README.md describes. A mistake in it throws std::runtime_error,
// naming the file and the line.
Score readRecipe(const std::filesystem::path& path);

}  // namespace tarnwick::sound
