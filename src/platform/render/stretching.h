#pragma once

#include <SDL.h>

namespace tarnwick {

// Stretches a region of an opaque picture over `target`, straight into the window's pixels within `clip`, sampling
// between the four nearest pixels. Each pixel of the target is sampled from where its centre falls in the region,
// whatever part of the target is drawn, so that drawing it in parts gives the picture that drawing it whole does; SDL
// stretches a part otherwise, and a copy that reaches past the window first to its whole size. The picture's pixels
// are 24-bit, blue first. False, having drawn nothing, where the window's pixels are not 32-bit RGB.
bool stretchInto(SDL_Surface& window, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& source,
                 const SDL_Rect& target);

}  // namespace tarnwick
