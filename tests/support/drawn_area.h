#pragma once

#include "platform/geometry.h"

namespace tarnwick {

class Object;

// On the main camera's screen (y up), of what the object draws itself or, unless `alone`, with what is shown below
// it. What is wholly faded out counts for nothing.
Bounds drawnArea(const Object& object, bool alone = false);

}  // namespace tarnwick
