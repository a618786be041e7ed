#include "platform/per_run.h"

#include <vector>

namespace tarnwick {
namespace {

// A function, because statics register here before main begins, in no known order.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void atEveryLaunch(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetPerRunState() {
    for (const auto& reset : resets()) reset();
}

}  // namespace tarnwick
