#pragma once

#include <string>

#include "platform/services/consent_service.h"

namespace tarnwick {

// Where usage is reported.
class AnalyticsService : public Component {
public:
    virtual void logEvent(const std::string& name) = 0;
};

// Posts "event=NAME" to an address, but only for a player who has accepted that.
class HttpAnalytics : public AnalyticsService {
public:
    HttpAnalytics(std::string address, ConsentService& consent) : address_(std::move(address)), consent_(consent) {}

    void logEvent(const std::string& name) override;

private:
    std::string address_;
    Ref<ConsentService> consent_;
};

}  // namespace tarnwick
