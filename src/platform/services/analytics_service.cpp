/*
 * Posts each event on its own, percent-encoded, and drops it when there is no consent.
 */
#include "platform/services/analytics_service.h"

#include "platform/host/app.h"
#include "platform/net/http_client.h"

namespace tarnwick {

void HttpAnalytics::logEvent(const std::string& name) {
    if (consent_ && consent_->accepted()) app::fetch({.url = address_, .postBody = "event=" + percentEncode(name)});
}

}  // namespace tarnwick
