#pragma once

#include "scenes/characters/clip_writer.h"

// Clips that suit any two-legged character.
namespace tarnwick::gestures {

ClipWriter idle(const Rig& rig);
ClipWriter lookAround(const Rig& rig);
ClipWriter wave(const Rig& rig);
ClipWriter jumpForJoy(const Rig& rig);

}  // namespace tarnwick::gestures
