// Draws pictures in a labelled grid, on the colour of the board.

#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "picture.h"

namespace tarnwick::atlas {
namespace {

namespace fs = std::filesystem;

// Loads the pictures one after another, shrinks each to fit its cell, writes its file name without
// the extension beneath it, and saves the whole grid as one picture. drawSheet sizes the sheet and
// sets out the cells, and drawWithin places both pictures and labels. Drawing goes through an SDL
// view of the sheet's own pixels, so nothing has to be copied back before main greys or saves it.
constexpr int columns = 8;
constexpr int cellSide = 200;
constexpr int pictureSide = 168;
constexpr int labelHeight = 28;
constexpr int fontSize = 17;
constexpr Pixel backdrop{0x43, 0x52, 0x9a, 0xff};

// Draws `source` in the middle of `box`, shrunk if it would not fit.
void drawWithin(SDL_Surface& source, SDL_Rect box, SDL_Surface& sheet) {
    // The 1.0 stops enlargement. A 336 by 100 picture in a 168 square gets 0.5, so it becomes 168
    // by 50 and sits 59 pixels down.
    const double scale = std::min({1.0, 1.0 * box.w / source.w, 1.0 * box.h / source.h});
    const int width = std::max(1, static_cast<int>(source.w * scale));
    const int height = std::max(1, static_cast<int>(source.h * scale));
    // The stretch needs both surfaces in one format and copies alpha as it stands; the blit
    // afterwards does the blending onto the sheet.
    const Surface fitted = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format));
    SDL_SoftStretchLinear(&source, nullptr, fitted.get(), nullptr);
    SDL_Rect place{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2};
    SDL_BlitSurface(fitted.get(), nullptr, &sheet, &place);
}

Picture drawSheet(const std::vector<fs::path>& files, const fs::path& fontFile) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontFile.c_str(), fontSize),
                                                                   TTF_CloseFont);
    if (!font) throw std::runtime_error(TTF_GetError());

    const int count = static_cast<int>(files.size());
    // Ten files give 8 columns and (10 + 7) / 8 = 2 rows, a sheet of 1600 by 400; the tenth, i =
    // 9, lands at (200, 200).
    Picture sheet(std::min(count, columns) * cellSide, (count + columns - 1) / columns * cellSide, backdrop);
    const Surface canvas = sheet.view();
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * cellSide;
        const int top = i / columns * cellSide;
        Picture picture = Picture::load(files[i]);
        drawWithin(*picture.view(), {left + (cellSide - pictureSide) / 2, top, pictureSide, pictureSide}, *canvas);
        const Surface label = own(TTF_RenderUTF8_Blended(font.get(), files[i].stem().c_str(), {255, 255, 255, 255}));
        drawWithin(*label, {left, top + pictureSide, cellSide, labelHeight}, *canvas);
    }
    return sheet;
}

}  // namespace
}  // namespace tarnwick::atlas

int main(int argc, char** argv) try {
    if (argc < 5) {
        std::cerr << "usage: contact_sheet SHEET.png colour|grey FONT PICTURE.png...\n";
        return 2;
    }
    auto sheet = tarnwick::atlas::drawSheet({argv + 4, argv + argc}, argv[3]);
    if (std::string_view(argv[2]) == "grey") sheet.desaturate();
    // A bare file name has no parent path to create, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(argv[1]).parent_path());
    sheet.save(argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return 1;
}
