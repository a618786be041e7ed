#include "platform/render/stretching.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/bands.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarnwick {
namespace {

// A pixel's blue, green and red 16 bits apart, from the lowest, so that each can be weighed by as much as 256 without
// reaching the next; in memory, the four 16-bit lanes are those of a 32-bit RGB pixel's bytes.
using Spread = std::uint64_t;
constexpr Spread channels = 0x0000'00ff'00ff'00ffULL, halves = 0x0000'0080'0080'0080ULL;

// From three bytes of blue, green and red.
Spread spread(const Uint8* bgr) {
    return Spread{bgr[0]} | Spread{bgr[1]} << 16 | Spread{bgr[2]} << 32;
}

// From `a` towards `b` by `weight` 256ths, rounded.
Spread between(Spread a, Spread b, unsigned weight) {
    return ((a * (256 - weight) + b * weight + halves) >> 8) & channels;
}

Uint32 packed(Spread pixel) {
    return static_cast<Uint32>((pixel & 0xff) | (pixel >> 8 & 0xff00) | (pixel >> 16 & 0xff0000));
}

// Where the centre of each of `count` pixels from `first`, of `size` in all, falls among the `length` pixels of the
// region: the pixel before it and how far on towards the next, in 256ths.
struct Sample {
    int at;
    unsigned weight;
};

void sampleAlong(int first, int count, int size, int length, std::vector<Sample>& samples) {
    samples.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t centre =
            (static_cast<std::int64_t>(2 * (first + i) + 1) * length * 256) / (2 * static_cast<std::int64_t>(size)) -
            128;
        Sample& sample = samples[static_cast<std::size_t>(i)];
        if (centre <= 0) {
            sample = {0, 0};
        } else if (centre >= static_cast<std::int64_t>(length - 1) * 256) {
            sample = {length - 1, 0};
        } else {
            sample = {static_cast<int>(centre >> 8), static_cast<unsigned>(centre & 255)};
        }
    }
}

// A row of the window from two stretched rows of the region, the lower weighing `weight` 256ths.
void blendRows(const Spread* upper, const Spread* lower, unsigned weight, std::size_t count, Uint32 opaque,
               Uint32* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i up = _mm_set1_epi16(static_cast<short>(256 - weight)),
                  down = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i half = _mm_set1_epi16(128), alpha = _mm_set1_epi32(static_cast<int>(opaque));
    const auto mixed = [&](std::size_t at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, up), _mm_mullo_epi16(b, down)), half);
        return _mm_srli_epi16(sum, 8);
    };
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_packus_epi16(mixed(i), mixed(i + 2)), alpha));
#endif
    for (; i < count; ++i) out[i] = opaque | packed(between(upper[i], lower[i], weight));
}

}  // namespace

bool stretchInto(SDL_Surface& window, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& source,
                 const SDL_Rect& target) {
    const SDL_PixelFormat& format = *window.format;
    if (format.BytesPerPixel != 4 || format.Rmask != 0xff0000 || format.Gmask != 0xff00 || format.Bmask != 0xff)
        return false;
    if (picture.format->format != SDL_PIXELFORMAT_BGR24) return false;
    if (source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > picture.w ||
        source.y + source.h > picture.h)
        return false;
    const SDL_Rect bounds{0, 0, window.w, window.h};
    SDL_Rect area{}, inWindow{};
    if (!SDL_IntersectRect(&target, &clip, &area) || !SDL_IntersectRect(&area, &bounds, &inWindow)) return true;

    // Kept from call to call for their memory, and named here so that the bands on other threads read these.
    thread_local std::vector<Sample> keptColumns, keptRows;
    std::vector<Sample>&columns = keptColumns, &rows = keptRows;
    sampleAlong(inWindow.x - target.x, inWindow.w, target.w, source.w, columns);
    sampleAlong(inWindow.y - target.y, inWindow.h, target.h, source.h, rows);
    const Uint32 opaque = format.Amask;
    // In bands of rows, each of which stretches every row of the region that it samples across once, for all the rows
    // of the window that take it.
    drawInBands(inWindow.h, inWindow.w, [&](int first, int last) {
        std::vector<Spread> across[2];
        int rowAcross[2] = {-1, -1};
        const auto stretchedRow = [&](int row) -> const Spread* {
            for (int kept = 0; kept < 2; ++kept)
                if (rowAcross[kept] == row) return across[kept].data();
            const int into = rowAcross[0] < rowAcross[1] ? 0 : 1;
            rowAcross[into] = row;
            std::vector<Spread>& stretched = across[into];
            stretched.resize(columns.size());
            const Uint8* pixels = static_cast<const Uint8*>(picture.pixels) +
                                  static_cast<std::ptrdiff_t>(source.y + row) * picture.pitch + source.x * 3;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const Sample column = columns[i];
                const Uint8* left = pixels + column.at * 3;
                stretched[i] =
                    column.weight == 0 ? spread(left) : between(spread(left), spread(left + 3), column.weight);
            }
            return stretched.data();
        };
        for (int y = first; y < last; ++y) {
            const Sample row = rows[static_cast<std::size_t>(y)];
            const Spread* upper = stretchedRow(row.at);
            const Spread* lower = row.weight == 0 ? upper : stretchedRow(row.at + 1);
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(window.pixels) +
                                                  static_cast<std::ptrdiff_t>(inWindow.y + y) * window.pitch) +
                        inWindow.x;
            blendRows(upper, lower, row.weight, columns.size(), opaque, out);
        }
    });
    return true;
}

}  // namespace tarnwick
