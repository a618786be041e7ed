#pragma once

#include <string_view>

#include "presentation/sound_player.h"

namespace tarnwick {

// The scene's sound player, with every list of effects and the tune of that name ("music/map"; empty for none).
RPlayer& addSoundPlayer(Object& root, std::string_view music);

}  // namespace tarnwick
