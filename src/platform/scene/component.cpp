#include "platform/scene/component.h"

#include "platform/host/runtime.h"

namespace tarnwick {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    World::current().notify(*this);
}

Task Component::after(float delay, std::function<void()> call) {
    return Runtime::current().scheduler.schedule(*this, delay, {}, std::move(call));
}

Task Component::every(float firstDelay, float interval, std::function<void()> call) {
    return Runtime::current().scheduler.schedule(*this, firstDelay, interval, std::move(call));
}

Task Component::start(Routine routine) {
    return object_->isShown() ? Runtime::current().scheduler.start(*this, std::move(routine)) : Task{};
}

}  // namespace tarnwick
