#include "platform/render/turning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>

namespace tarnwick {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr windowOf(Uint32 format, int side = 320) {
    return {SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format), SDL_FreeSurface};
}

// The same noise under both, alpha and all.
void paintUnder(SDL_Surface& window) {
    auto* pixels = static_cast<Uint32*>(window.pixels);
    for (int i = 0; i < window.w * window.h; ++i) pixels[i] = static_cast<Uint32>(i) * 2654435761u >> 3;
}

// Every turned copy that it takes, it blends into the window as SDL's software renderer does the same copy, to within
// a step or two of each colour:
// pictures of every size from a pixel up, wholly clear, partly clear and opaque pixels, any angle and the whole
// quarter turns, mirrored either way, smooth or nearest, blended or added, tinted and faded, cut by a clip and by the
// window's edges, into windows with and without alpha.
TEST(Turning, BlendsEveryPixelAsSdlTurnsIt) {
    std::mt19937 random(17);
    const auto below = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most)); };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        const SurfacePtr bySdl = windowOf(format), byUs = windowOf(format);
        const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl{SDL_CreateSoftwareRenderer(bySdl.get()),
                                                                                SDL_DestroyRenderer};
        ASSERT_TRUE(sdl) << SDL_GetError();
        // Only the colours are shown of a window without alpha.
        const Uint32 seen = format == SDL_PIXELFORMAT_RGB888 ? 0xffffff : 0xffffffff;
        int taken = 0;
        for (int each = 0; each < 600; ++each) {
            Pixels picture{{}, 1 + below(120), 1 + below(120)};
            picture.values.resize(static_cast<std::size_t>(picture.width) * picture.height);
            for (Uint32& pixel : picture.values) {
                const int kind = below(4);
                const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
                pixel = alpha << 24 | (random() & 0xffffff);
            }
            const double angle = each % 8 == 0 ? 90.0 * (below(9) - 4) : below(200000) / 100.0 - 1000;
            const Turning turning{.target = {below(300) - 60, below(300) - 60, picture.width, picture.height},
                                  .angle = angle,
                                  .flip = static_cast<SDL_RendererFlip>(below(4)),
                                  .smooth = below(4) != 0,
                                  .blend = below(3) == 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                                  .tint = {static_cast<Uint8>(below(2) ? 255 : below(256)),
                                           static_cast<Uint8>(below(2) ? 255 : below(256)), 255,
                                           static_cast<Uint8>(below(2) ? 255 : below(256))}};
            const SDL_Rect clip{below(120) - 20, below(120) - 20, 60 + below(300), 60 + below(300)};

            paintUnder(*bySdl);
            paintUnder(*byUs);
            SDL_Texture* texture = SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                     picture.width, picture.height);
            ASSERT_TRUE(texture) << SDL_GetError();
            SDL_UpdateTexture(texture, nullptr, picture.values.data(), picture.width * 4);
            SDL_SetTextureScaleMode(texture, turning.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(texture, turning.blend);
            SDL_SetTextureColorMod(texture, turning.tint.r, turning.tint.g, turning.tint.b);
            SDL_SetTextureAlphaMod(texture, turning.tint.a);
            SDL_RenderSetClipRect(sdl.get(), &clip);
            SDL_RenderCopyEx(sdl.get(), texture, nullptr, &turning.target, angle, nullptr, turning.flip);
            SDL_RenderFlush(sdl.get());
            SDL_DestroyTexture(texture);

            SDL_Rect withinWindow{};
            SDL_IntersectRect(&clip, &bySdl->clip_rect, &withinWindow);
            if (!turnInto(*byUs, withinWindow, picture, turning)) {
                EXPECT_TRUE(turning.flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360)
                    << "declined a turn at " << angle;
                continue;
            }
            ++taken;
            int worst = 0;
            const auto* theirs = static_cast<const Uint32*>(bySdl->pixels);
            const auto* ours = static_cast<const Uint32*>(byUs->pixels);
            for (int i = 0; i < bySdl->w * bySdl->h; ++i)
                for (int shift = 0; shift < 32 && ((theirs[i] ^ ours[i]) & seen) != 0; shift += 8)
                    if ((seen >> shift & 0xff) != 0)
                        worst = std::max(worst, std::abs(static_cast<int>(theirs[i] >> shift & 0xff) -
                                                         static_cast<int>(ours[i] >> shift & 0xff)));
            ASSERT_LE(worst, turningLeeway)
                << "colours differ by " << worst << " for a picture of " << picture.width << "x" << picture.height
                << " at " << angle << " degrees, flip " << turning.flip << ", smooth " << turning.smooth << ", blend "
                << turning.blend << ", tint " << int{turning.tint.r} << "/" << int{turning.tint.g} << "/"
                << int{turning.tint.a};
        }
        EXPECT_GT(taken, 550);
    }
}

// A soft picture, as the light's rays and glow are: its colours and alpha change smoothly, and fade to nothing short of
// its edges. Lopsided, so that a turn the wrong way or a mirroring missed would show.
Pixels softPicture(int width, int height) {
    Pixels picture{std::vector<Uint32>(static_cast<std::size_t>(width) * height), width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            const double edge = std::clamp(std::min({u, 1 - u, v, 1 - v}) * 6 - 0.3, 0.0, 1.0);
            const auto alpha = static_cast<Uint32>(255 * edge * (0.4 + 0.6 * u * v));
            const auto red = static_cast<Uint32>(255 * u), green = static_cast<Uint32>(255 * v * v);
            picture.values[static_cast<std::size_t>(y) * width + x] = alpha << 24 | red << 16 | green << 8 | 160;
        }
    return picture;
}

// With a clear pixel all round.
Pixels bordered(const Pixels& picture) {
    Pixels framed{std::vector<Uint32>(static_cast<std::size_t>(picture.width + 2) * (picture.height + 2)),
                  picture.width + 2, picture.height + 2};
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.values.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width,
                    framed.values.begin() + static_cast<std::ptrdiff_t>(y + 1) * framed.width + 1);
    return framed;
}

// A picture stretched as it turns, in one pass, lands where SDL's software renderer puts it, turned the same way and
// mirrored alike, and differs from SDL's stretching and then turning by what sampling once rather than twice makes of
// soft colours (and SDL's smooth mirroring, which lies a pixel over): a few steps of 255. The window drawn in parts is
// the window drawn whole.
TEST(Turning, StretchesAsItTurnsWhereSdlWouldAndTheSameInParts) {
    const Pixels picture = softPicture(40, 28), framed = bordered(picture);
    // Large enough that the window drawn whole is drawn on more than one thread.
    constexpr int side = 400;
    struct Case {
        SDL_Rect target;
        double angle;
        SDL_RendererFlip flip;
        SDL_BlendMode blend;
        SDL_Color tint;
    };
    const Case cases[] = {
        {{40, 70, 240, 170}, 33.7, SDL_FLIP_NONE, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
        {{-60, 20, 400, 280}, -151.2, SDL_FLIP_HORIZONTAL, SDL_BLENDMODE_BLEND, {138, 86, 224, 190}},
        {{30, 60, 260, 190}, 250.4, SDL_FLIP_VERTICAL, SDL_BLENDMODE_ADD, {255, 200, 60, 255}},
        {{60, 60, 200, 200}, 7.9, SDL_FLIP_NONE, SDL_BLENDMODE_BLEND, {255, 255, 255, 31}},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const Case& each : cases) {
            SCOPED_TRACE(each.angle);
            const SurfacePtr bySdl = windowOf(format, side), whole = windowOf(format, side),
                             inParts = windowOf(format, side);
            for (SDL_Surface* window : {bySdl.get(), whole.get(), inParts.get()}) paintUnder(*window);
            const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl{
                SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer};
            SDL_Texture* texture = SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                     picture.width, picture.height);
            SDL_UpdateTexture(texture, nullptr, picture.values.data(), picture.width * 4);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture, each.blend);
            SDL_SetTextureColorMod(texture, each.tint.r, each.tint.g, each.tint.b);
            SDL_SetTextureAlphaMod(texture, each.tint.a);
            SDL_RenderCopyEx(sdl.get(), texture, nullptr, &each.target, each.angle, nullptr, each.flip);
            SDL_RenderFlush(sdl.get());
            SDL_DestroyTexture(texture);

            const Turning turning{
                .target = each.target, .angle = each.angle, .flip = each.flip, .blend = each.blend, .tint = each.tint};
            ASSERT_TRUE(turnStretchedInto(*whole, {0, 0, side, side}, framed, turning));
            for (int y = 0; y < side; y += 70)
                for (int x = 0; x < side; x += 90)
                    ASSERT_TRUE(turnStretchedInto(*inParts, {x, y, 90, 70}, framed, turning));

            const auto* theirs = static_cast<const Uint32*>(bySdl->pixels);
            const auto* ours = static_cast<const Uint32*>(whole->pixels);
            const auto* parts = static_cast<const Uint32*>(inParts->pixels);
            int worst = 0;
            for (int i = 0; i < side * side; ++i) {
                ASSERT_EQ(ours[i] & 0xffffff, parts[i] & 0xffffff) << "at " << i % side << ", " << i / side;
                for (int shift = 0; shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>(theirs[i] >> shift & 0xff) -
                                                     static_cast<int>(ours[i] >> shift & 0xff)));
            }
            EXPECT_LE(worst, 8);
        }
}

}  // namespace
}  // namespace tarnwick
