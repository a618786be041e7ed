/*
 * Stores the flag before notifying, so that the World finds the new state.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace tarnwick {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    World::current().notify(*this);
}

}  // namespace tarnwick
