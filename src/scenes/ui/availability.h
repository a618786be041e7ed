#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace tarnwick::ui {

// Shows a button faintly whenever a press on it would do nothing. The question is asked every frame.
Object& faintUnless(Object& button, std::function<bool()> isOfUse);

}  // namespace tarnwick::ui
