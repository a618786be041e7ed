#include "platform/time/clock.h"

#include <fmt/core.h>

#include <ctime>

namespace tarnwick {

float deltaTime() {
    return timeScale() / stepsPerSecond;
}

std::string formatUtc(UtcTime time) {
    const std::time_t whole = time;
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<UtcTime> parseUtc(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    if (!strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) return {};
    // The round trip turns away the thirty-first of February, and anything after the Z.
    const UtcTime time = timegm(&parts);
    return formatUtc(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace tarnwick
