#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/render/sprite_data.h"
#include "platform/render/stretching.h"

namespace tarnwick {
namespace {

Surface randomPicture(int width, int height, std::mt19937& random) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24));
    auto* bytes = static_cast<Uint8*>(picture->pixels);
    for (int i = 0; i < picture->pitch * height; ++i) bytes[i] = static_cast<Uint8>(random());
    return picture;
}

Surface window(int width, int height) {
    Surface window(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(window.get(), nullptr, 0);
    return window;
}

bool samePixels(SDL_Surface& a, SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const auto at = [&](SDL_Surface& s) {
                return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch + x * 4) & 0xffffff;
            };
            if (at(a) != at(b)) return false;
        }
    return true;
}

// A backdrop drawn in parts, as only what changed is drawn again, is the backdrop drawn whole, however it is
// stretched, shrunk or placed past the window's edges.
TEST(Stretching, DrawnInPartsGivesThePictureDrawnWhole) {
    std::mt19937 random(3);
    const Surface picture = randomPicture(61, 47, random);
    struct Case {
        SDL_Rect source, target;
        SDL_Point size{80, 60};  // Of the window.
    };
    const std::vector<Case> cases{
        {{0, 0, 61, 47}, {0, 0, 61, 47}},
        {{0, 0, 61, 47}, {-1, -3, 63, 51}},
        {{5, 4, 30, 20}, {-7, 2, 97, 71}},
        {{0, 0, 61, 47}, {10, 10, 33, 21}},
        {{3, 0, 58, 47}, {-40, -20, 160, 130}},
        // Drawn whole on several threads.
        {{3, 0, 58, 47}, {-50, -30, 740, 560}, {640, 480}},
    };
    for (const Case& each : cases) {
        const auto [w, h] = each.size;
        const Surface whole = window(w, h), parts = window(w, h);
        ASSERT_TRUE(stretchInto(*whole, {0, 0, w, h}, *picture, each.source, each.target));
        // Rectangles of random sizes that tile the window.
        for (int y = 0, height = 0; y < h; y += height) {
            height = 1 + static_cast<int>(random() % 13);
            for (int x = 0, width = 0; x < w; x += width) {
                width = 1 + static_cast<int>(random() % 17);
                stretchInto(*parts, {x, y, width, height}, *picture, each.source, each.target);
            }
        }
        EXPECT_TRUE(samePixels(*whole, *parts)) << "target " << each.target.x << ", " << each.target.y;
    }
}

// Copied at its own size, a picture comes out as it is; stretched, each pixel lies between those of the picture that
// its centre falls between.
TEST(Stretching, CopiesAtItsOwnSizeAndBlendsBetweenNeighbours) {
    std::mt19937 random(5);
    const Surface picture = randomPicture(9, 7, random);
    const auto source = [&](int x, int y, int channel) {
        return static_cast<const Uint8*>(picture->pixels)[y * picture->pitch + x * 3 + channel];
    };
    const auto shown = [](SDL_Surface& window, int x, int y, int channel) {
        return static_cast<const Uint8*>(window.pixels)[y * window.pitch + x * 4 + channel];
    };
    const Surface same = window(9, 7);
    ASSERT_TRUE(stretchInto(*same, {0, 0, 9, 7}, *picture, {0, 0, 9, 7}, {0, 0, 9, 7}));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_EQ(shown(*same, x, y, channel), source(x, y, channel)) << x << ", " << y;

    // Twice as wide: the pixel at 2x + 1 has its centre a quarter of the way from x to x + 1.
    const Surface wide = window(18, 7);
    ASSERT_TRUE(stretchInto(*wide, {0, 0, 18, 7}, *picture, {0, 0, 9, 7}, {0, 0, 18, 7}));
    for (int x = 0; x + 1 < 9; ++x)
        for (int channel = 0; channel < 3; ++channel) {
            const int expected = (source(x, 3, channel) * 192 + source(x + 1, 3, channel) * 64 + 128) >> 8;
            EXPECT_EQ(shown(*wide, 2 * x + 1, 3, channel), expected) << x;
        }

    const Surface wrongFormat(SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(stretchInto(*wrongFormat, {0, 0, 9, 7}, *picture, {0, 0, 9, 7}, {0, 0, 9, 7}));
}

}  // namespace
}  // namespace tarnwick
