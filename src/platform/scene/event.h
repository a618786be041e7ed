#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// A multicast callback. A subscription ends with its subscriber, or earlier on request; either may happen while the
// event is being raised.
template <class... Args>
class Event {
public:
    void subscribe(Component& subscriber, std::function<void(Args...)> call) {
        std::erase_if(subscriptions_, [](const auto& each) { return !each->subscriber; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{subscriber, std::move(call)}));
    }

    template <class Self, class... Params>
    void subscribe(Self& subscriber, void (Self::*method)(Params...)) {
        subscribe(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    void unsubscribe(const Component& subscriber) {
        for (const auto& each : subscriptions_)
            if (each->subscriber.get() == &subscriber) each->subscriber = nullptr;
    }

    bool hasSubscribers() const {
        for (const auto& each : subscriptions_)
            if (each->subscriber) return true;
        return false;
    }

    // Calls the subscribers in the order in which they subscribed.
    void raise(Args... args) const {
        for (const auto current = subscriptions_; const auto& each : current)
            if (each->subscriber) each->call(args...);
    }

private:
    struct Subscription {
        Ref<Component> subscriber;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace tarnwick
