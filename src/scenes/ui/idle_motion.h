#pragma once

#include "scenes/ui/widgets.h"

// Small endless motions that keep a screen alive. Each gives back the object, whose scale, angle or place is then
// no longer free for other tweens.
namespace tarnwick::ui {

// Swells now and then, to say "tap me".
Object& pulse(Object& object, float amount = 0.06f);
// Rocks to either side. `time` is for one way.
Object& sway(Object& object, float degrees, float time = 1.2f);
// Floats so many design pixels away and back. `time` is for one way.
Object& hover(Object& object, Vec2 pixels, float time = 1.5f);

}  // namespace tarnwick::ui
