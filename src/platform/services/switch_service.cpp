/*
 * Turns one HTTP answer into a map of switches, or into an empty map with the reason.
 */
#include "platform/services/switch_service.h"

#include <nlohmann/json.hpp>

#include "platform/host/app.h"
#include "platform/net/http_client.h"

namespace tarnwick {

void HttpSwitches::fetch(Component& listener, Fetched done) {
    app::fetch({.url = address_, .maxBytes = 64 << 10}, listener, [done = std::move(done)](const HttpResponse& answer) {
        if (!answer.ok()) return done({}, answer.error);
        // With exceptions off, text that does not parse gives a discarded value, which the object
        // test below also turns away.
        const auto document = nlohmann::json::parse(answer.body, nullptr, false);
        if (!document.is_object()) return done({}, "the answer is not a JSON object");
        Switches switches;
        // {"a": true, "b": 1} gives a on and b off.
        for (const auto& [key, value] : document.items()) switches[key] = value.is_boolean() && value.get<bool>();
        done(switches, {});
    });
}

}  // namespace tarnwick
