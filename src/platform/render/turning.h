#pragma once

#include <SDL.h>

#include <vector>

namespace tarnwick {

// A picture's pixels in rows of 32-bit ARGB, as SDL's software renderer keeps a texture with an alpha channel.
struct Pixels {
    std::vector<Uint32> values;
    int width = 0, height = 0;
};

// A turned or mirrored copy, as it is asked of SDL's software renderer.
struct Turning {
    SDL_Rect target;   // Where the picture lies before it turns, stretched to its size, in the renderer's pixels.
    double angle = 0;  // Clockwise, in degrees, about the target's centre.
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool smooth = true;  // Sampled between pixels, rather than from the nearest.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color tint{255, 255, 255, 255};  // Its colour and alpha modulation.
};

// The most that a channel of a turned copy may differ from SDL's own turning of it: less than the eye can tell.
inline constexpr int turningLeeway = 2;

// SDL's software renderer turns a copy in every frame by filling a picture the size of the turned box, pixel by pixel
// from the one to turn, and blending that into the window. This turns it in one pass, straight into the window's
// pixels within `clip`, over the same box and sampling the same places, and passes over those that would blend to
// nothing: every colour comes out within `turningLeeway` of SDL's, and the same whenever the same is drawn. (The
// unused byte of a window's 32-bit RGB pixels may differ.) `picture` has the target's size. Once, before the first
// copy, it turns a few small ones both ways; should SDL turn them otherwise, it takes none. False, having drawn
// nothing, for what SDL would do otherwise too: blend modes other than blending and adding, angles at which SDL copies
// without turning, windows whose pixels are not 32-bit RGB, and processors other than x86-64.
bool turnInto(SDL_Surface& window, const SDL_Rect& clip, const Pixels& picture, const Turning& turning);

// The same for a picture at its own size, which is stretched over the target as it is turned, in one pass and without
// a stretched copy: each pixel of the window within `clip` is sampled between the four pixels of `picture` nearest to
// where its centre falls, whatever part is drawn; where the picture is magnified three times or more, every other pixel
// of every other row is, and those between take the mean of their neighbours. `picture` has a pixel all round, clear
// to smooth the edges of a turned copy, or its edges' own to keep an upright one sharp to its target. For copies so
// large that SDL's stretching of them in every frame, and a kept stretched copy, would cost too much, drawn on several
// threads: it does not sample as SDL does. False, having drawn nothing, for blend modes other than blending and adding,
// and windows whose pixels are not 32-bit RGB.
bool turnStretchedInto(SDL_Surface& window, const SDL_Rect& clip, const Pixels& picture, const Turning& turning);

}  // namespace tarnwick
