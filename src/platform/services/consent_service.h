#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace tarnwick {

// Asks the player whether usage may be reported, and remembers the answer.
class ConsentService : public Component {
public:
    using Done = std::function<void(const std::string& error)>;  // Empty on success.

    // There is something to ask, and the player has not answered yet.
    virtual bool formRequired() const = 0;
    // Succeeds whatever the answer, and at once when no form is required.
    virtual void showFormIfRequired(Done done) = 0;
    virtual bool accepted() const = 0;
};

}  // namespace tarnwick
