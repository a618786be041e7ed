/*
 * Holds a bitmap as one row-major vector of RGBA pixels and works on it in place or into a new
 * picture. Decoding, encoding and format conversion are left to SDL, which reaches the vector
 * through the surface that view() wraps round it; the other operations index the pixels directly.
 * A surface that SDL cannot make, or a file that it cannot read or write, becomes an exception.
 */
#include "picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace tarnwick::atlas {
namespace {

constexpr int jpegQuality = 92;
constexpr int bleedRings = 2;

// The mean colour of the pixels round (x, y) that have one, as a clear pixel.
std::optional<Pixel> colourAround(const Picture& picture, const std::vector<bool>& coloured, int x, int y) {
    int r = 0, g = 0, b = 0, count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width() - 1); ++column) {
            // The map decides, not alpha, because pixels that an earlier ring coloured still have
            // alpha 0.
            if (!coloured[row * picture.width() + column]) continue;
            const Pixel& pixel = picture.at(column, row);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    return Pixel{mean(r), mean(g), mean(b), 0};
}

}  // namespace

Surface own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Picture::Picture(int width, int height, Pixel fill) : width_(width), height_(height), pixels_(width * height, fill) {}

Picture Picture::load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
    Picture picture(loaded->w, loaded->h);
    // Copies colour and alpha unchanged. Blending onto the clear picture would scale colour by
    // alpha: 200 at half alpha would be stored as about 100.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, picture.view().get(), nullptr);
    return picture;
}

void Picture::save(const std::filesystem::path& file) {
    const int result = file.extension() == ".jpg" ? IMG_SaveJPG(view().get(), file.c_str(), jpegQuality)
                                                  : IMG_SavePNG(view().get(), file.c_str());
    if (result != 0) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

bool Picture::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

void Picture::bleed() {
    std::vector<bool> coloured;
    for (const Pixel& pixel : pixels_) coloured.push_back(pixel.a > 0);

    for (int ring = 0; ring < bleedRings; ++ring) {
        // Each pass reads the map as it stood before, so the colour moves out by one pixel a pass.
        // Updating one map in place would let colour run right and down along the scan in a single
        // pass.
        const std::vector<bool> before = coloured;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (before[y * width_ + x]) continue;
                if (const auto colour = colourAround(*this, before, x, y)) {
                    at(x, y) = *colour;
                    coloured[y * width_ + x] = true;
                }
            }
        }
    }
}

// Overwrites, alpha included. A 10 by 10 source at (2, 2) with a border of 2 fills 0 to 13 both
// ways. The caller leaves room for the border on every side, and `source` needs at least one pixel
// for the clamps to land on.
void Picture::paste(const Picture& source, int left, int top, int border) {
    for (int y = -border; y < source.height_ + border; ++y) {
        for (int x = -border; x < source.width_ + border; ++x) {
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

void Picture::desaturate() {
    for (Pixel& pixel : pixels_) {
        // The weights add up to 1, with green counting most: pure red becomes 54 and pure green
        // 182.
        const auto luma = static_cast<std::uint8_t>(0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b);
        pixel = {luma, luma, luma, pixel.a};
    }
}

// An odd last row or column is dropped: 5 by 4 becomes 2 by 2. Colours are averaged without regard
// to alpha, so the colour stored in clear pixels shows at a shape's edge.
Picture Picture::halved() const {
    Picture half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            const std::array block{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                   at(2 * x + 1, 2 * y + 1)};
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                int sum = 0;
                for (const Pixel& pixel : block) sum += pixel.*channel;
                // Adding 2 rounds to the nearest: 10, 10, 10 and 13 give 45 / 4 = 11.
                half.at(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// The surface borrows the vector: freeing it leaves the pixels alone, and it must not be used
// after the picture is gone.
Surface Picture::view() {
    const int pitch = width_ * static_cast<int>(sizeof(Pixel));
    return own(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, pitch, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tarnwick::atlas
