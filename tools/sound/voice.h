#pragma once

#include <random>

#include "samples.h"
#include "score.h"

namespace tarnwick::sound {

// The sound of one note, from its start to the end of its release.
Samples renderNote(const Note& note, std::minstd_rand& random);

}  // namespace tarnwick::sound
