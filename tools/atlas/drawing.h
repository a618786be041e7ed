#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "picture.h"

namespace tarnwick::atlas {

// One sprite's source: its pixels, and what the root of its SVG says of it in design pixels from the top left.
struct Drawing {
    std::string name;
    Picture picture;
    std::array<double, 2> size;
    std::array<double, 2> pivot;
    std::optional<std::array<double, 4>> slice;  // Left, top, right, bottom.

    // Reads `svg` and the PNG of the same name in `rasterFolder`. Throws an error that names the faulty file.
    static Drawing load(const std::filesystem::path& svg, const std::filesystem::path& rasterFolder);
};

}  // namespace tarnwick::atlas
