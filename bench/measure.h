#pragma once

#include <functional>
#include <vector>

namespace tarnwick {

// A full 9 x 9 board with blockers on it.
inline constexpr int benchLevel = 15;

double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> values);
double residentMegabytes();

// Runs `work` in a process of its own, which has loaded and cached nothing yet, and gives the figures that it returns.
std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work);

}  // namespace tarnwick
