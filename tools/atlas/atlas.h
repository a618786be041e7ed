#pragma once

#include <filesystem>
#include <vector>

#include "drawing.h"

namespace tarnwick::atlas {

// Packs the drawings onto pages, which it writes beside `index` as NAME.0.png, NAME.1.jpg..., and then writes `index`:
//
//   {"pages": [{"full": "pieces.0.png", "half": "pieces.0.half.png"}],
//    "sprites": {"pear": {"page": 0, "rect": [x, y, w, h], "size": [w, h], "pivot": [x, y], "slice": [l, t, r, b]}}}
//
// "rect" is in the page's pixels, the rest in design pixels; only nine-slice sprites have "slice". Small drawings
// share pages of at most 2048 square. A large one is a page by itself, so that the game can load it alone.
void writeAtlas(const std::filesystem::path& index, std::vector<Drawing> drawings);

}  // namespace tarnwick::atlas
