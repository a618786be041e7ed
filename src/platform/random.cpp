/*
 * Draws its numbers from one shared generator, so each draw shifts the ones after it until
 * seedRandom() restarts the sequence.
 */
#include "platform/random.h"

#include <random>

namespace tarnwick {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(unsigned seed) {
    generator.seed(seed);
}

int randomInt(int lowest, int end) {
    // The distribution includes its upper bound, hence end - 1: 3 and 6 give 3 to 5. An empty
    // range takes nothing from the generator.
    return end > lowest ? std::uniform_int_distribution(lowest, end - 1)(generator) : lowest;
}

float randomFloat(float lowest, float highest) {
    return lowest + (highest - lowest) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace tarnwick
