#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tarnwick {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    World::current().notify(*this);
}

Task Component::after(float delay, std::function<void()> call) {
    return Scheduler::current().schedule(*this, delay, {}, std::move(call));
}

Task Component::every(float firstDelay, float interval, std::function<void()> call) {
    return Scheduler::current().schedule(*this, firstDelay, interval, std::move(call));
}

Task Component::start(Routine routine) {
    return object_->isShown() ? Scheduler::current().start(*this, std::move(routine)) : Task{};
}

}  // namespace tarnwick
