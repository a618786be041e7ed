#pragma once

#include "platform/scene/object.h"

namespace tarnwick {

// The page that sells a pre-level booster, in place of the level-start popup and over its tint.
void addBoosterShop(Object& root);

}  // namespace tarnwick
