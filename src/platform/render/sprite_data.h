#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

struct SDL_Surface;

namespace tarnwick {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What becomes one texture: an atlas page that is read when first drawn, or pixels that are already at hand.
struct Image : std::enable_shared_from_this<Image> {
    std::string file;
    Surface pixels;
    int spriteCount = 0;
    bool keptWhole = false;  // Never taken at half size, since its sprites are drawn far larger than their design.
    std::shared_ptr<const Image> half;  // A page also comes at half its size.
};

// The pages of an art folder that hold more than one sprite, at their whole size.
std::vector<const Image*> sharedPagesOf(std::string_view folder);

// A rectangle of an image, in its pixels from the top left.
struct Region {
    float left, top, right, bottom;
};

// Where a sprite is, and its measures in design pixels.
struct SpriteData {
    std::string name;
    std::shared_ptr<const Image> image;
    Region region;
    Vec2 size;
    Vec2 pivot;                    // From the top left.
    std::array<float, 4> slice{};  // Left, top, right and bottom borders.
};

}  // namespace tarnwick
