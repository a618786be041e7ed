#pragma once

#include <string_view>

#include "presentation/fade_image.h"

namespace tarnwick {

namespace sceneName {
inline constexpr std::string_view loading = "Loading";
inline constexpr std::string_view map = "LevelSelection";
inline constexpr std::string_view level = "InGame";
inline constexpr std::string_view title = "Menu";
}  // namespace sceneName

// Begins to load a scene, with the loading wheel turning.
void loadWithWheel(std::string_view scene);
// The same behind the fade overlay.
void changeScene(std::string_view scene);

}  // namespace tarnwick
