#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

// The board that asks whether to give up the level. It has a camera of its own, so that nothing can cover it.
void addQuitBoard(Object& root);

}  // namespace tarnwick
