#pragma once

#include "platform/scene/object.h"

namespace tarnwick {

// Whether a button that was pressed a moment ago, at that screen point, would still take a touch. It would not when
// another button has been quicker, and has hidden it, covered it with a popup or left the scene; its own action is
// then out of date.
bool pressStillCounts(const Object& button, Vec2 pressedAt);
// The same for a press of the key that stands in for the button, which counts while the button is shown.
bool keyPressStillCounts(const Object& button);

}  // namespace tarnwick
