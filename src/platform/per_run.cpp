/*
 * Keeps two process-wide lists of closures, one run at every launch and one before every level,
 * which put static variables back to their starting values. perRun adds to the first list and
 * perLevel to both. The lists only grow, and closures run in the order they were added.
 */
#include "platform/per_run.h"

#include <vector>

namespace tarnwick {
namespace {

// A function, because statics register here before main begins, in no known order.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

struct LevelScoped {
    std::function<void()> reset;
    std::function<bool()> atStart;
};

std::vector<LevelScoped>& levelScoped() {
    static std::vector<LevelScoped> all;
    return all;
}

}  // namespace

void atEveryLaunch(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetPerRunState() {
    // A reset must not register another, since growing the vector would invalidate this loop.
    for (const auto& reset : resets()) reset();
}

void atEveryLevel(std::function<void()> reset, std::function<bool()> atStart) {
    levelScoped().push_back({std::move(reset), std::move(atStart)});
}

void resetPerLevelState() {
    for (const LevelScoped& each : levelScoped()) each.reset();
}

int perLevelCount() {
    return static_cast<int>(levelScoped().size());
}

int perLevelAwayFromStart() {
    int away = 0;
    for (const LevelScoped& each : levelScoped()) away += each.atStart() ? 0 : 1;
    return away;
}

}  // namespace tarnwick
