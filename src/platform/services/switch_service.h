#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/component.h"

namespace tarnwick {

// Where on/off switches that are set remotely come from.
class SwitchService : public Component {
public:
    using Switches = std::map<std::string, bool>;
    // The switches, or none and the reason.
    using Fetched = std::function<void(const Switches& switches, const std::string& error)>;

    // Starts up and signs in first, if the service needs that. Completes only if `listener` still exists.
    virtual void fetch(Component& listener, Fetched done) = 0;
};

// Reads a JSON object from an address. A value that is not a boolean reads as off.
class HttpSwitches : public SwitchService {
public:
    explicit HttpSwitches(std::string address) : address_(std::move(address)) {}

    void fetch(Component& listener, Fetched done) override;

private:
    std::string address_;
};

}  // namespace tarnwick
