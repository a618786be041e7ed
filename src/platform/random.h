#pragma once

#include <iterator>

namespace tarnwick {

// The game's random numbers. They follow from the run's seed alone, so a seed and a list of inputs replay exactly.

void seedRandom(unsigned seed);

// From `lowest` up to but not including `end`; `lowest` when that range is empty.
int randomInt(int lowest, int end);

float randomFloat(float lowest, float highest);

// One of `choices`, which must not be empty.
template <class Range>
decltype(auto) randomOf(Range& choices) {
    return *std::next(std::begin(choices), randomInt(0, static_cast<int>(std::size(choices))));
}

}  // namespace tarnwick
