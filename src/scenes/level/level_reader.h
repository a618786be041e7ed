#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

// The reader of the level file, which lasts for the run, with the notice that names a level that cannot be played.
void addLevelReader(Object& root);

}  // namespace tarnwick
