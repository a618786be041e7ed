#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace tarnwick {

// Keeps the period after which the wheel gives another free spin. It sits on the wheel's page, which it hides once it
// has read the stored period, and looks at the clock only while that page is shown.
class Dailynew : public Component {
public:
    float maintime = 24;  // Hours.
    std::string testnew;  // The key that marks the first run as done.

    // Starts a new period.
    void NewAcheivement();

private:
    void onStart() override;
    void onUpdate() override;
    void runPeriodFrom(UtcTime currenttime);
    void timecompleted();

    UtcTime nexttime = 0;  // The end of the period.
    bool running_ = false;
};

}  // namespace tarnwick
