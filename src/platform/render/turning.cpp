#include "platform/render/turning.h"

// The box and the sampling are those of SDL's software renderer, which SDL 2.26, SDL 2.32 and SDL 3 share; the
// blending is the one that SDL documents for each blend mode, each product divided by 255 and rounded down, which
// lies within a step of 255 or two of what each of their blitters makes of it. Whether the SDL at hand turns copies
// so is checked once, against its own software renderer, before anything is turned here. The build keeps the compiler
// from fusing the doubles' multiplications and additions, so that they round as SDL's do.
#if defined(__x86_64__)

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/render/bands.h"

namespace tarnwick {
namespace {

// The box that a picture of this size fills when turned about `centre`, relative to where it lay, and the cosine and
// sine that step through the picture for each pixel of the box.
struct Box {
    SDL_Rect place;
    double cosine, sine;
};

void turnPoint(double x, double y, double sine, double cosine, SDL_FPoint centre, double& turnedX, double& turnedY) {
    x -= centre.x;
    y -= centre.y;
    turnedX = cosine * x - sine * y;
    turnedY = sine * x + cosine * y;
    turnedX += centre.x;
    turnedY += centre.y;
}

// Whole quarter turns (0 to 3) when the angle is a whole number of them, in which case pixels are moved, not sampled.
std::optional<int> quartersOf(double angle) {
    const int quarters = static_cast<int>(angle / 90);
    if (quarters != angle / 90) return std::nullopt;
    return (quarters % 4 + 4) % 4;
}

Box boxOf(int width, int height, double angle, SDL_FPoint centre) {
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    double x0, x1, x2, x3, y0, y1, y2, y3;
    // The corners' pixel centres.
    turnPoint(0.5, 0.5, sine, cosine, centre, x0, y0);
    turnPoint(width - 0.5, 0.5, sine, cosine, centre, x1, y1);
    turnPoint(0.5, height - 0.5, sine, cosine, centre, x2, y2);
    turnPoint(width - 0.5, height - 0.5, sine, cosine, centre, x3, y3);
    const int left = static_cast<int>(std::floor(std::min(std::min(x0, x1), std::min(x2, x3))));
    const int right = static_cast<int>(std::ceil(std::max(std::max(x0, x1), std::max(x2, x3))));
    const int top = static_cast<int>(std::floor(std::min(std::min(y0, y1), std::min(y2, y3))));
    const int bottom = static_cast<int>(std::ceil(std::max(std::max(y0, y1), std::max(y2, y3))));
    // Sampled backwards, from the box into the picture.
    Box box{{left, top, right - left, bottom - top}, cosine, -sine};
    if (const std::optional<int> quarters = quartersOf(angle)) {
        const bool across = *quarters % 2 == 1;
        box.place.w = across ? height : width;
        box.place.h = across ? width : height;
        box.cosine = across ? 0 : (*quarters == 0 ? 1 : -1);
        box.sine = across ? (*quarters == 1 ? -1 : 1) : 0;
    }
    return box;
}

// Eight 16-bit lanes: the channels of two pixels, or of one in the low four (blue, green, red, alpha).
using Lanes = __m128i;

Lanes widen(Uint32 pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

Uint32 narrow(Lanes lanes) {
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

int alphaOf(Lanes pixel) {
    return _mm_extract_epi16(pixel, 3);
}

// (x + 1 + x / 256) / 256 is x / 255, rounded down, for every product of two channels.
Lanes dividedBy255(Lanes products) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, _mm_set1_epi16(1)), _mm_srli_epi16(products, 8)), 8);
}

// As SDL documents its blend modes: the colour tinted, the alpha faded, then blended (the colour times its alpha, and
// what lies under it times the rest; alpha likewise) or added (the colour times its alpha added, alpha left). An
// opaque pixel blended is copied, a clear one passed over. A window without alpha is left none.
struct Blending {
    SDL_Color tint;
    bool tinted, faded, adds, windowHasAlpha;

    void blend(Uint32& under, Lanes pixel) const {
        int alpha = alphaOf(pixel);
        if (faded) alpha = alpha * tint.a / 255;
        if (alpha == 0) return;
        Lanes colour = pixel;
        if (tinted)
            colour = dividedBy255(_mm_mullo_epi16(colour, _mm_set_epi16(0, 0, 0, 0, 0, tint.r, tint.g, tint.b)));
        if (alpha < 255) colour = dividedBy255(_mm_mullo_epi16(colour, _mm_set1_epi16(static_cast<short>(alpha))));
        const Lanes below = widen(under);
        Lanes out;
        if (adds) {
            out = _mm_min_epi16(_mm_add_epi16(colour, below), _mm_set1_epi16(255));
            out = _mm_insert_epi16(out, alphaOf(below), 3);
        } else {
            colour = _mm_insert_epi16(colour, alpha, 3);
            const Lanes left = dividedBy255(_mm_mullo_epi16(below, _mm_set1_epi16(static_cast<short>(255 - alpha))));
            out = _mm_add_epi16(colour, left);
        }
        if (!windowHasAlpha) out = _mm_insert_epi16(out, 0, 3);
        under = narrow(out);
    }
};

// `count` straight colours in 16-bit lanes blended into the window's pixels from `under` on, two at a time, by the
// same sums as `Blending::blend`; none, or a clear one, leaves its pixel as it is.
void blendRow(const Blending& blending, const std::uint64_t* colours, int count, Uint32* under) {
    const SDL_Color& tint = blending.tint;
    const Lanes zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const Lanes tints = _mm_set_epi16(0, tint.r, tint.g, tint.b, 0, tint.r, tint.g, tint.b);
    const Lanes fade = _mm_set1_epi16(tint.a), alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const Lanes pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i));
        Lanes alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        if (blending.faded) alpha = dividedBy255(_mm_mullo_epi16(alpha, fade));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, zero)) == 0xffff) continue;
        Lanes colour = pixels;
        if (blending.tinted) colour = dividedBy255(_mm_mullo_epi16(colour, tints));
        colour = dividedBy255(_mm_mullo_epi16(colour, alpha));
        auto* into = reinterpret_cast<__m128i*>(under + i);
        const Lanes below = _mm_unpacklo_epi8(_mm_loadl_epi64(into), zero);
        Lanes out;
        if (blending.adds) {
            out = _mm_min_epi16(_mm_add_epi16(colour, below), full);
            out = _mm_or_si128(_mm_andnot_si128(alphaLanes, out), _mm_and_si128(alphaLanes, below));
        } else {
            colour = _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, alpha));
            out = _mm_add_epi16(colour, dividedBy255(_mm_mullo_epi16(below, _mm_sub_epi16(full, alpha))));
        }
        if (!blending.windowHasAlpha) out = _mm_andnot_si128(alphaLanes, out);
        _mm_storel_epi64(into, _mm_packus_epi16(out, out));
    }
    for (; i < count; ++i)
        if (colours[i] != 0) blending.blend(under[i], _mm_cvtsi64_si128(static_cast<long long>(colours[i])));
}

// (difference * fraction) / 65536, rounded down, in each lane, for a fraction from 0 to 65535. SSE2 multiplies only
// signed halves, so a fraction of a half or more is taken as that less 65536, and the difference added back.
Lanes scaledBy(Lanes difference, int fraction) {
    const Lanes high = _mm_mulhi_epi16(difference, _mm_set1_epi16(static_cast<short>(fraction)));
    const Lanes backIfHalf = _mm_and_si128(difference, _mm_set1_epi16(static_cast<short>(-(fraction >> 15))));
    return _mm_add_epi16(high, backIfHalf);
}

// Between four neighbours, given as two pairs side by side: across the top and the bottom pair, then down between
// the two, `across` and `down` being fractions of 65536.
Lanes between(Lanes topPair, Lanes bottomPair, int across, int down) {
    const Lanes left = _mm_unpacklo_epi64(topPair, bottomPair), right = _mm_unpackhi_epi64(topPair, bottomPair);
    const Lanes rows = _mm_add_epi16(left, scaledBy(_mm_sub_epi16(right, left), across));
    return _mm_add_epi16(rows, scaledBy(_mm_sub_epi16(_mm_srli_si128(rows, 8), rows), down));
}

Lanes swappedPair(Lanes pair) {
    return _mm_shuffle_epi32(pair, _MM_SHUFFLE(1, 0, 3, 2));
}

// The steps, of `count` from 0, at which (start + step * steps) / 65536 may lie from `least` to `most`. A step or two
// wide on either side, so that the test at each pixel decides.
std::pair<int, int> stepsWithin(int start, int step, int least, int most, int count) {
    const double low = least * 65536.0 - start, high = (most + 1) * 65536.0 - start;
    if (step == 0) return low <= 0 && high > 0 ? std::pair{0, count} : std::pair{0, 0};
    const double one = low / step, other = high / step;
    const double first = std::floor(std::min(one, other)) - 2, last = std::ceil(std::max(one, other)) + 2;
    return {static_cast<int>(std::clamp(first, 0.0, static_cast<double>(count))),
            static_cast<int>(std::clamp(last, 0.0, static_cast<double>(count)))};
}

// The window's pixels that the box covers, and where the box lies.
struct Covered {
    Uint32* firstRow;
    int pitch;       // In pixels.
    SDL_Rect shown;  // Of the box, relative to its own top left.
};

// Sampled at each pixel of the box, from the nearest pixel or between four.
template <bool smooth>
void sampleInto(const Covered& covered, const Box& box, const Pixels& picture, SDL_FPoint centre, bool mirrorX,
                bool mirrorY, const Blending& blend) {
    const int sine = static_cast<int>(box.sine * 65536.0), cosine = static_cast<int>(box.cosine * 65536.0);
    const int centreX = static_cast<int>(centre.x * 65536.0), centreY = static_cast<int>(centre.y * 65536.0);
    constexpr int half = 1 << 15;
    const int width = picture.width, height = picture.height;
    const Uint32* from = picture.values.data();
    std::vector<std::uint64_t> colours;
    for (int row = 0; row < covered.shown.h; ++row) {
        const int boxRow = covered.shown.y + row;
        const double fromX = box.place.x + 0.5 - centre.x;
        const double fromY = (box.place.y + boxRow) + 0.5 - centre.y;
        const int startX =
            static_cast<int>((cosine * fromX - sine * fromY) + centreX - half) + cosine * covered.shown.x;
        const int startY = static_cast<int>((sine * fromX + cosine * fromY) + centreY - half) + sine * covered.shown.x;
        const auto [firstX, lastX] = stepsWithin(startX, cosine, -1, width, covered.shown.w);
        const auto [firstY, lastY] = stepsWithin(startY, sine, -1, height, covered.shown.w);
        const int first = std::max(firstX, firstY), last = std::min(lastX, lastY);
        if (first >= last) continue;
        // Sampled along the row first, then blended two pixels at a time.
        colours.assign(static_cast<std::size_t>(last - first), 0);
        int sourceX = startX + cosine * first, sourceY = startY + sine * first;
        for (int column = first; column < last; ++column, sourceX += cosine, sourceY += sine) {
            int x = sourceX >> 16, y = sourceY >> 16;
            if constexpr (smooth) {
                if (mirrorX) x = width - 1 - x;
                if (mirrorY) y = height - 1 - y;
                if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1) continue;
                const Uint32* at = from + static_cast<std::ptrdiff_t>(y) * width + x;
                const Lanes topBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
                const Lanes bottomBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + width));
                const auto alphas = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_or_si128(topBytes, bottomBytes)));
                if ((alphas & 0xff000000'ff000000) == 0) continue;
                Lanes top = _mm_unpacklo_epi8(topBytes, _mm_setzero_si128());
                Lanes bottom = _mm_unpacklo_epi8(bottomBytes, _mm_setzero_si128());
                if (mirrorX) {
                    top = swappedPair(top);
                    bottom = swappedPair(bottom);
                }
                if (mirrorY) std::swap(top, bottom);
                colours[static_cast<std::size_t>(column - first)] = static_cast<std::uint64_t>(
                    _mm_cvtsi128_si64(between(top, bottom, sourceX & 0xffff, sourceY & 0xffff)));
            } else {
                if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
                    static_cast<unsigned>(y) >= static_cast<unsigned>(height))
                    continue;
                if (mirrorX) x = width - 1 - x;
                if (mirrorY) y = height - 1 - y;
                colours[static_cast<std::size_t>(column - first)] = static_cast<std::uint64_t>(
                    _mm_cvtsi128_si64(widen(from[static_cast<std::ptrdiff_t>(y) * width + x])));
            }
        }
        blendRow(blend, colours.data(), last - first,
                 covered.firstRow + static_cast<std::ptrdiff_t>(row) * covered.pitch + first);
    }
}

// A whole number of quarter turns moves pixels as they are: walked through the picture by steps that depend on the
// turn and the mirroring.
template <class Blend>
void moveInto(const Covered& covered, const Box& box, int quarters, const Pixels& picture, bool mirrorX, bool mirrorY,
              const Blend& blend) {
    const std::ptrdiff_t width = picture.width, height = picture.height;
    const std::ptrdiff_t down = mirrorY ? -width : width, along = mirrorX ? -1 : 1;
    std::ptrdiff_t stepX = 0, stepY = 0;
    int signX = 1, signY = 1;
    switch (quarters) {
        case 0: stepX = along, stepY = down - width * stepX; break;
        case 1: stepX = -down, stepY = along - stepX * height, signY = -1; break;
        case 2: stepX = -along, stepY = -width * stepX - down, signX = signY = -1; break;
        default: stepX = down, stepY = -stepX * height - along, signX = -1; break;
    }
    if (mirrorX) signX = -signX;
    if (mirrorY) signY = -signY;
    std::ptrdiff_t first = 0;
    if (signX < 0) first += width - 1;
    if (signY < 0) first += (height - 1) * width;
    const std::ptrdiff_t perRow = box.place.w * stepX + stepY;
    for (int row = 0; row < covered.shown.h; ++row) {
        std::ptrdiff_t at = first + (covered.shown.y + row) * perRow + covered.shown.x * stepX;
        Uint32* into = covered.firstRow + static_cast<std::ptrdiff_t>(row) * covered.pitch;
        for (int column = 0; column < covered.shown.w; ++column, at += stepX)
            blend.blend(into[column], widen(picture.values[static_cast<std::size_t>(at)]));
    }
}

template <class Blend>
void turnWith(const Covered& covered, const Box& box, const Pixels& picture, const Turning& turning, SDL_FPoint centre,
              const Blend& blend) {
    const bool mirrorX = (turning.flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (turning.flip & SDL_FLIP_VERTICAL) != 0;
    if (const std::optional<int> quarters = quartersOf(turning.angle))
        moveInto(covered, box, *quarters, picture, mirrorX, mirrorY, blend);
    else if (turning.smooth)
        sampleInto<true>(covered, box, picture, centre, mirrorX, mirrorY, blend);
    else
        sampleInto<false>(covered, box, picture, centre, mirrorX, mirrorY, blend);
}

bool turnOwn(SDL_Surface& window, const SDL_Rect& clip, const Pixels& picture, const Turning& turning) {
    const Uint32 format = window.format->format;
    const bool windowHasAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!windowHasAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    if (SDL_MUSTLOCK(&window)) return false;
    if (turning.blend != SDL_BLENDMODE_BLEND && turning.blend != SDL_BLENDMODE_ADD) return false;
    if (turning.flip == SDL_FLIP_NONE && static_cast<int>(turning.angle / 360) == turning.angle / 360) return false;
    const SDL_Rect& target = turning.target;
    if (target.w <= 0 || target.h <= 0 || picture.width != target.w || picture.height != target.h) return false;

    const SDL_FPoint centre{static_cast<float>(target.w) / 2.0f, static_cast<float>(target.h) / 2.0f};
    const Box box = boxOf(target.w, target.h, turning.angle, centre);
    const SDL_Rect placed{target.x + box.place.x, target.y + box.place.y, box.place.w, box.place.h};
    const SDL_Rect whole{0, 0, window.w, window.h};
    SDL_Rect within{}, shown{};
    if (!SDL_IntersectRect(&clip, &whole, &within) || !SDL_IntersectRect(&placed, &within, &shown)) return true;
    const int pitch = window.pitch / 4;
    const Covered covered{static_cast<Uint32*>(window.pixels) + static_cast<std::ptrdiff_t>(shown.y) * pitch + shown.x,
                          pitch,
                          {shown.x - placed.x, shown.y - placed.y, shown.w, shown.h}};

    const SDL_Color& tint = turning.tint;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255, faded = tint.a != 255;
    const Blending blending{tint, tinted, faded, turning.blend == SDL_BLENDMODE_ADD, windowHasAlpha};
    // A large one, such as a character on a 4K screen, in bands of its rows on several threads.
    drawInBands(covered.shown.h, covered.shown.w, [&](int first, int last) {
        const Covered band{covered.firstRow + static_cast<std::ptrdiff_t>(first) * pitch,
                           pitch,
                           {covered.shown.x, covered.shown.y + first, covered.shown.w, last - first}};
        turnWith(band, box, picture, turning, centre, blending);
    });
    return true;
}

// Where each pixel of the window samples a picture that is stretched over a target and turned about its centre: the
// picture's point, in 65536ths of its pixels from the first pixel's centre, at the start of a row and the steps along
// and down.
struct Sampling {
    double x, y;            // For the window's pixel (0, 0).
    double alongX, alongY;  // For the next pixel of a row.
    double downX, downY;    // For the next row.
};

Sampling samplingOf(const Pixels& picture, const Turning& turning) {
    const SDL_Rect& target = turning.target;
    const double radians = turning.angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    const double mirrorX = (turning.flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1;
    const double mirrorY = (turning.flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1;
    // A clear pixel lies round the picture.
    const double acrossX = (picture.width - 2.0) / target.w, acrossY = (picture.height - 2.0) / target.h;
    const double centreX = target.x + target.w / 2.0, centreY = target.y + target.h / 2.0;
    // A window's pixel at (x, y) lies at (x + 0.5 - centre) from the centre, and is turned back by the angle: along
    // the picture's rows by cosine x + sine y, down it by cosine y - sine x; mirrored; then stretched to the picture.
    const auto at = [&](double x, double y) {
        const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
        const double along = (cosine * dx + sine * dy) * mirrorX, down = (cosine * dy - sine * dx) * mirrorY;
        return std::pair{(along + target.w / 2.0) * acrossX + 0.5, (down + target.h / 2.0) * acrossY + 0.5};
    };
    const auto [x, y] = at(0, 0);
    const auto [nextX, nextY] = at(1, 0);
    const auto [belowX, belowY] = at(0, 1);
    const double scale = 65536;
    return {x * scale, y * scale, (nextX - x) * scale, (nextY - y) * scale, (belowX - x) * scale, (belowY - y) * scale};
}

// The columns, of `count` from `start` on, at which (origin + step * column) / 65536 may lie from 0 to `most`: a column
// wide on either side, so that the test at each pixel decides.
std::pair<int, int> columnsWithin(std::int64_t origin, std::int64_t step, int most, int start, int count) {
    const double low = -static_cast<double>(origin), high = (most + 1) * 65536.0 - static_cast<double>(origin);
    if (step == 0) return low <= 0 && high > 0 ? std::pair{0, count} : std::pair{0, 0};
    const double one = low / static_cast<double>(step), other = high / static_cast<double>(step);
    const double first = std::floor(std::min(one, other)) - 1 - start,
                 last = std::ceil(std::max(one, other)) + 1 - start;
    return {static_cast<int>(std::clamp(first, 0.0, static_cast<double>(count))),
            static_cast<int>(std::clamp(last, 0.0, static_cast<double>(count)))};
}

// The colours of `count` of the window's pixels along row `y`, from column `x` on, every `stride`th: each straight, in
// 16-bit lanes, sampled between the four pixels of the picture nearest to where its centre falls, and none where all
// four are clear or it falls outside. Where a pixel samples depends on its place in the window alone.
void sampleRow(const Pixels& picture, const Sampling& sampling, int y, int x, int count, int stride,
               std::uint64_t* into) {
    const int width = picture.width, height = picture.height;
    const Uint32* from = picture.values.data();
    const auto alongX = static_cast<std::int64_t>(std::llround(sampling.alongX)),
               alongY = static_cast<std::int64_t>(std::llround(sampling.alongY));
    // At the window's first column.
    const auto originX = static_cast<std::int64_t>(std::floor(sampling.x + sampling.downX * y));
    const auto originY = static_cast<std::int64_t>(std::floor(sampling.y + sampling.downY * y));
    const std::int64_t startX = originX + alongX * x, startY = originY + alongY * x;
    const std::int64_t stepX = alongX * stride, stepY = alongY * stride;
    const auto [firstX, lastX] = columnsWithin(startX, stepX, width - 2, 0, count);
    const auto [firstY, lastY] = columnsWithin(startY, stepY, height - 2, 0, count);
    const int begin = std::max(firstX, firstY), end = std::max(begin, std::min(lastX, lastY));
    std::fill(into, into + begin, 0);
    std::fill(into + end, into + count, 0);
    // Within a column of the picture from here on, so that they fit.
    auto sourceX = static_cast<int>(startX + stepX * begin), sourceY = static_cast<int>(startY + stepY * begin);
    const auto stepsX = static_cast<int>(stepX), stepsY = static_cast<int>(stepY);
    for (int column = begin; column < end; ++column, sourceX += stepsX, sourceY += stepsY) {
        into[column] = 0;
        const int across = sourceX >> 16, down = sourceY >> 16;
        if (across < 0 || down < 0 || across >= width - 1 || down >= height - 1) continue;
        const Uint32* at = from + static_cast<std::ptrdiff_t>(down) * width + across;
        const Lanes topBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
        const Lanes bottomBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + width));
        const auto alphas = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_or_si128(topBytes, bottomBytes)));
        if ((alphas & 0xff000000'ff000000) == 0) continue;
        const Lanes top = _mm_unpacklo_epi8(topBytes, _mm_setzero_si128());
        const Lanes bottom = _mm_unpacklo_epi8(bottomBytes, _mm_setzero_si128());
        into[column] =
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(between(top, bottom, sourceX & 0xffff, sourceY & 0xffff)));
    }
}

// A picture magnified this much or more along both of the window's axes is sampled at every other pixel of every other
// row, and the pixels between take the mean of the samples on either side. Between the picture's own pixels, three or
// more of the window's apart, its colours change almost as a straight line does, so that the two differ by a few steps
// of 255 where they bend, for a quarter of the sampling.
constexpr double leastMagnificationSampledByHalves = 3;

bool sampledByHalves(const Sampling& sampling) {
    constexpr double most = 65536 / leastMagnificationSampledByHalves;
    return std::hypot(sampling.alongX, sampling.alongY) <= most && std::hypot(sampling.downX, sampling.downY) <= most;
}

// The rows from `first` to `last` of the window's pixels in `shown`, sampled and blended.
void sampleStretchedRows(SDL_Surface& window, const SDL_Rect& shown, int first, int last, const Pixels& picture,
                         const Sampling& sampling, const Blending& blending) {
    const int pitch = window.pitch / 4;
    const auto rowOf = [&](int y) {
        return static_cast<Uint32*>(window.pixels) + static_cast<std::ptrdiff_t>(y) * pitch + shown.x;
    };
    std::vector<std::uint64_t> colours;
    if (!sampledByHalves(sampling)) {
        colours.resize(static_cast<std::size_t>(shown.w));
        for (int row = first; row < last; ++row) {
            sampleRow(picture, sampling, shown.y + row, shown.x, shown.w, 1, colours.data());
            blendRow(blending, colours.data(), shown.w, rowOf(shown.y + row));
        }
        return;
    }
    // Samples at the window's even columns, from the even one at or before the first, to the one after the last.
    const int firstEven = shown.x & ~1, samples = (shown.x + shown.w - firstEven) / 2 + 1;
    std::vector<std::uint64_t> kept[2], mean(static_cast<std::size_t>(samples));
    int keptRow[2] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    const auto evenRow = [&](int y) -> const std::uint64_t* {
        for (int slot = 0; slot < 2; ++slot)
            if (keptRow[slot] == y) return kept[slot].data();
        const int into = keptRow[0] < keptRow[1] ? 0 : 1;
        keptRow[into] = y;
        kept[into].resize(static_cast<std::size_t>(samples));
        sampleRow(picture, sampling, y, firstEven, samples, 2, kept[into].data());
        return kept[into].data();
    };
    const auto meanOf = [](std::uint64_t a, std::uint64_t b) {
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(
            _mm_avg_epu16(_mm_cvtsi64_si128(static_cast<long long>(a)), _mm_cvtsi64_si128(static_cast<long long>(b)))));
    };
    colours.resize(2 * static_cast<std::size_t>(samples));
    for (int row = first; row < last; ++row) {
        const int y = shown.y + row;
        const std::uint64_t* even = evenRow(y & ~1);
        if ((y & 1) != 0) {
            const std::uint64_t* below = evenRow(y + 1);
            for (int k = 0; k < samples; ++k) mean[static_cast<std::size_t>(k)] = meanOf(even[k], below[k]);
            even = mean.data();
        }
        for (int k = 0; k + 1 < samples; ++k) {
            colours[2 * static_cast<std::size_t>(k)] = even[k];
            colours[2 * static_cast<std::size_t>(k) + 1] = meanOf(even[k], even[k + 1]);
        }
        colours[2 * static_cast<std::size_t>(samples - 1)] = even[samples - 1];
        blendRow(blending, colours.data() + (shown.x - firstEven), shown.w, rowOf(y));
    }
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A few copies of a small picture of clear, half-clear and opaque pixels, turned here and by SDL's software renderer
// into the same noise: smooth and nearest, blended and added, tinted and faded, mirrored, into windows with and
// without alpha.
bool turnsAsSdl() {
    std::minstd_rand random(5);
    Pixels picture{std::vector<Uint32>(37 * 29), 37, 29};
    for (Uint32& pixel : picture.values) {
        const Uint32 kind = random() % 3, alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        pixel = alpha << 24 | (random() & 0xffffff);
    }
    const std::vector<Turning> turnings{
        {.target = {20, 24, 37, 29}, .angle = 33.7},
        {.target = {18, 15, 37, 29}, .angle = -151.2, .flip = SDL_FLIP_HORIZONTAL, .smooth = false},
        {.target = {22, 20, 37, 29}, .angle = 250.4, .blend = SDL_BLENDMODE_ADD, .tint = {255, 200, 60, 255}},
        {.target = {16, 22, 37, 29}, .angle = 7.9, .flip = SDL_FLIP_VERTICAL, .tint = {230, 207, 162, 115}},
        {.target = {21, 19, 37, 29}, .angle = 90, .tint = {255, 255, 255, 140}},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        const Uint32 seen = format == SDL_PIXELFORMAT_RGB888 ? 0xffffff : 0xffffffff;
        for (const Turning& turning : turnings) {
            const SurfacePtr bySdl{SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, format), SDL_FreeSurface};
            const SurfacePtr byUs{SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, format), SDL_FreeSurface};
            if (!bySdl || !byUs) return false;
            for (auto* each : {bySdl.get(), byUs.get()}) {
                auto* pixels = static_cast<Uint32*>(each->pixels);
                for (int i = 0; i < 80 * 80; ++i) pixels[i] = static_cast<Uint32>(i) * 2654435761u >> 3;
            }
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
            if (!renderer) return false;
            SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                     picture.width, picture.height);
            bool drawn = texture && SDL_UpdateTexture(texture, nullptr, picture.values.data(), picture.width * 4) == 0;
            if (drawn) {
                SDL_SetTextureScaleMode(texture, turning.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                SDL_SetTextureBlendMode(texture, turning.blend);
                SDL_SetTextureColorMod(texture, turning.tint.r, turning.tint.g, turning.tint.b);
                SDL_SetTextureAlphaMod(texture, turning.tint.a);
                drawn = SDL_RenderCopyEx(renderer, texture, nullptr, &turning.target, turning.angle, nullptr,
                                         turning.flip) == 0;
                SDL_RenderFlush(renderer);
            }
            if (texture) SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
            if (!drawn || !turnOwn(*byUs, {0, 0, 80, 80}, picture, turning)) return false;
            const auto* theirs = static_cast<const Uint32*>(bySdl->pixels);
            const auto* ours = static_cast<const Uint32*>(byUs->pixels);
            for (int i = 0; i < 80 * 80; ++i)
                for (int shift = 0; shift < 32; shift += 8)
                    if (((seen >> shift) & 0xff) != 0 &&
                        std::abs(static_cast<int>((theirs[i] >> shift) & 0xff) -
                                 static_cast<int>((ours[i] >> shift) & 0xff)) > turningLeeway)
                        return false;
        }
    }
    return true;
}

}  // namespace

bool turnInto(SDL_Surface& window, const SDL_Rect& clip, const Pixels& picture, const Turning& turning) {
    static const bool matches = turnsAsSdl();
    return matches && turnOwn(window, clip, picture, turning);
}

bool turnStretchedInto(SDL_Surface& window, const SDL_Rect& clip, const Pixels& picture, const Turning& turning) {
    const Uint32 format = window.format->format;
    const bool windowHasAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!windowHasAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    if (SDL_MUSTLOCK(&window)) return false;
    if (turning.blend != SDL_BLENDMODE_BLEND && turning.blend != SDL_BLENDMODE_ADD) return false;
    const SDL_Rect& target = turning.target;
    if (target.w <= 0 || target.h <= 0 || picture.width < 3 || picture.height < 3) return false;
    if (std::ssize(picture.values) != static_cast<std::ptrdiff_t>(picture.width) * picture.height) return false;

    // The turned target's box, and a pixel more for the clear border.
    const SDL_FPoint centre{static_cast<float>(target.w) / 2.0f, static_cast<float>(target.h) / 2.0f};
    const Box box = boxOf(target.w, target.h, turning.angle, centre);
    const SDL_Rect placed{target.x + box.place.x - 2, target.y + box.place.y - 2, box.place.w + 4, box.place.h + 4};
    const SDL_Rect whole{0, 0, window.w, window.h};
    SDL_Rect within{}, shown{};
    if (!SDL_IntersectRect(&clip, &whole, &within) || !SDL_IntersectRect(&placed, &within, &shown)) return true;

    const Sampling sampling = samplingOf(picture, turning);
    const SDL_Color& tint = turning.tint;
    const Blending blending{tint, tint.r != 255 || tint.g != 255 || tint.b != 255, tint.a != 255,
                            turning.blend == SDL_BLENDMODE_ADD, windowHasAlpha};
    drawInBands(shown.h, shown.w, [&](int first, int last) {
        sampleStretchedRows(window, shown, first, last, picture, sampling, blending);
    });
    return true;
}

}  // namespace tarnwick

#else

namespace tarnwick {

bool turnInto(SDL_Surface&, const SDL_Rect&, const Pixels&, const Turning&) {
    return false;
}

bool turnStretchedInto(SDL_Surface&, const SDL_Rect&, const Pixels&, const Turning&) {
    return false;
}

}  // namespace tarnwick

#endif
