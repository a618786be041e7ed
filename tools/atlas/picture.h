#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace tarnwick::atlas {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over what an SDL function returned, or throws SDL's error when it returned nothing.
Surface own(SDL_Surface* surface);

// Laid out as SDL_PIXELFORMAT_RGBA32. Alpha is straight.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A bitmap in memory. Loading and saving throw an error that names the file.
class Picture {
public:
    Picture(int width, int height, Pixel fill = {});
    static Picture load(const std::filesystem::path& file);

    // As a JPEG when the name ends in ".jpg", otherwise as a PNG.
    void save(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
    bool opaque() const;

    // Gives the clear pixels round a shape the colour of its edge, so that filtering draws no dark fringe.
    void bleed();
    // Copies `source` in at (left, top), repeating its outermost pixels `border` times on every side.
    void paste(const Picture& source, int left, int top, int border);
    void desaturate();
    Picture halved() const;

    // The same pixels, for SDL to read or draw on.
    Surface view();

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace tarnwick::atlas
