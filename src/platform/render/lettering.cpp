#include "platform/render/lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/storage/assets.h"

namespace tarnwick {
namespace {

// As fractions of the font size.
constexpr float capHeight = 0.72f;
constexpr float lineHeight = 1.16f;

// Lines are broken at this one size, so that they break alike in every window.
constexpr int measuringSize = 64;
constexpr std::size_t mostOpenFonts = 48;
constexpr std::size_t longestText = 2000;

// The fonts opened so far, by size and outline in pixels: each holds its own glyphs, some 100 KB.
std::map<std::pair<int, int>, std::shared_ptr<TTF_Font>>& openFonts() {
    static std::map<std::pair<int, int>, std::shared_ptr<TTF_Font>> open;
    return open;
}

// The game's font at a size and outline in pixels. It stays valid until the next call.
TTF_Font* font(int size, int outline) {
    static const std::string file = [] {
        if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
        return app::readAsset("fonts/main.otf");
    }();
    auto& open = openFonts();

    if (const auto found = open.find({size, outline}); found != open.end()) return found->second.get();
    if (open.size() == mostOpenFonts) open.clear();
    TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true, size);
    if (!opened) throw std::runtime_error(std::string("the font cannot be read: ") + SDL_GetError());
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    TTF_SetFontOutline(opened, outline);
    open[{size, outline}] = {opened, TTF_CloseFont};
    return opened;
}

int pixelWidth(const std::string& line, int size) {
    int width = 0;
    TTF_SizeUTF8(font(size, 0), line.c_str(), &width, nullptr);
    return width;
}

// The lines of a text, and what they must be scaled by to fit.
struct Layout {
    std::vector<std::string> lines;
    float width = 0;
    float shrink = 1;
};

Layout layOut(const std::string& text, const TextStyle& style) {
    const auto widthOf = [&](const std::string& line) {
        return static_cast<float>(pixelWidth(line, measuringSize)) * style.size / measuringSize;
    };
    // An outline eats the font's narrow space from both sides.
    const std::string gap = style.outline > 0 ? "  " : " ";
    Layout layout;
    std::istringstream paragraphs(text.substr(0, longestText));
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        layout.lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            std::string& line = layout.lines.back();
            if (line.empty())
                line = word;
            else if (style.wrapWidth <= 0 || widthOf(line + gap + word) <= style.wrapWidth)
                line += gap + word;
            else
                layout.lines.push_back(word);
        }
    }
    for (const std::string& line : layout.lines) layout.width = std::max(layout.width, widthOf(line));
    const float limit = style.maxWidth > 0 ? style.maxWidth : style.wrapWidth;
    if (limit > 0 && layout.width > limit) layout.shrink = limit / layout.width;
    return layout;
}

// How far right of its object the middle of a text of this width is.
float middleOf(Align align, float width) {
    return align == Align::Left ? width / 2 : align == Align::Right ? -width / 2 : 0;
}

SDL_Color toSdl(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void stamp(SDL_Surface* canvas, TTF_Font* face, const std::string& line, Color color, int x, int y) {
    const Surface letters(TTF_RenderUTF8_Blended(face, line.c_str(), toSdl(color)));
    SDL_Rect place{x, y, 0, 0};
    if (letters) SDL_BlitSurface(letters.get(), nullptr, canvas, &place);
}

}  // namespace

Bounds measureText(const std::string& text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    const Vec2 size =
        Vec2{layout.width, static_cast<float>(layout.lines.size()) * lineHeight * style.size} * layout.shrink;
    return {{middleOf(style.align, size.x), 0}, size};
}

Lettering letterText(const std::string& text, const TextStyle& style, float resolution) {
    const Layout layout = layOut(text, style);
    const float wantedSize = style.size * layout.shrink;
    const int size = std::clamp(static_cast<int>(std::lround(wantedSize * resolution)), 4, 400);
    const float pixel = wantedSize / static_cast<float>(size);
    const int outline = static_cast<int>(std::ceil(style.outline * layout.shrink / pixel - 0.25f));
    const int pitch = static_cast<int>(std::lround(lineHeight * static_cast<float>(size)));
    const int margin = outline + 2;

    int width = 0;
    for (const std::string& line : layout.lines) width = std::max(width, pixelWidth(line, size));
    const int lastLine = pitch * std::max(0, static_cast<int>(layout.lines.size()) - 1);
    const int height = lastLine + TTF_FontHeight(font(size, 0));
    Surface canvas(
        SDL_CreateRGBSurfaceWithFormat(0, width + 2 * margin, height + 2 * margin, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return {};
    // Clear pixels take the colour of the edge beside them, or filtering would give the letters a dark fringe.
    const SDL_Color edge = toSdl(outline > 0 ? style.outlineColor : style.fill);
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, edge.r, edge.g, edge.b, 0));

    const auto stampLines = [&](int thickness, Color color) {
        int y = margin - thickness;
        for (const std::string& line : layout.lines) {
            const int spare = width - pixelWidth(line, size);
            const int indent = style.align == Align::Left ? 0 : style.align == Align::Right ? spare : spare / 2;
            stamp(canvas.get(), font(size, thickness), line, color, margin + indent - thickness, y);
            y += pitch;
        }
    };
    if (outline > 0) stampLines(outline, style.outlineColor);
    stampLines(0, style.fill);

    // The object sits halfway between the top of the first line's capitals and the last baseline.
    const float anchor = static_cast<float>(TTF_FontAscent(font(size, 0))) +
                         (static_cast<float>(lastLine) - capHeight * static_cast<float>(size)) / 2;
    const Bounds box{
        Vec2{middleOf(style.align, static_cast<float>(width)), anchor - static_cast<float>(height) / 2} * pixel,
        Vec2{canvas->w, canvas->h} * pixel};
    return {std::move(canvas), box};
}

void closeFonts() {
    openFonts().clear();
}

}  // namespace tarnwick
