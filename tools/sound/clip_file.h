#pragma once

#include <filesystem>

#include "samples.h"

namespace tarnwick::sound {

// A path that ends in ".ogg" is Ogg Vorbis, and any other a 16-bit WAV. Both throw std::runtime_error on failure.
void writeClip(const std::filesystem::path& path, const Samples& samples);

// Reads back what writeClip wrote; it is not a reader for sound files in general.
Samples readClip(const std::filesystem::path& path);

}  // namespace tarnwick::sound
