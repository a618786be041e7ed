#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The game steps at this rate whatever the display does.
inline constexpr int stepsPerSecond = 60;

// Game time, in seconds: what one step adds, since launch, and since the scene was loaded.
float deltaTime();
double gameTime();
double sceneTime();

// 1 is normal speed; 0 holds every wait, tween and animation.
float timeScale();
void setTimeScale(float scale);

// Whole seconds since 1970 began, in UTC.
using UtcTime = std::int64_t;

// The date and time of day. The player can set it forwards or back at any moment.
UtcTime wallClock();

// The form "2026-01-01T12:00:00Z".
std::string formatUtc(UtcTime time);
std::optional<UtcTime> parseUtc(std::string_view text);

}  // namespace tarnwick
