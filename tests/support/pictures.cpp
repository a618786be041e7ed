/*
 * Draws a striped square with SDL and encodes it as a PNG in memory.
 */
#include "support/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tarnwick {

std::string pngOf(int side) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int row = 0; row < side; row += 2) {
        const SDL_Rect stripe{0, row, side, 1};
        SDL_FillRect(picture, &stripe, 0xff20a040);
    }
    // The memory stream cannot grow, so the room is set aside beforehand: a side of 100 gets 10000
    // + 65536 bytes.
    std::string bytes(side * side + (1 << 16), '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(picture, file, 0);
    // The write position is the length of the file, so this drops the unused rest.
    bytes.resize(SDL_RWtell(file));
    SDL_RWclose(file);
    SDL_FreeSurface(picture);
    return bytes;
}

}  // namespace tarnwick
