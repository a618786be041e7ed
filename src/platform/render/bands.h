#pragma once

#include <algorithm>
#include <functional>

namespace tarnwick {

// Runs `each(0)` to `each(bands - 1)`, the first on this thread and the others at once on threads kept for the purpose.
void runBands(int bands, const std::function<void(int)>& each);

// The most bands that `drawInBands` draws at once: as many as the processor runs at a time, up to eight.
int mostBands();

// Draws `rows` rows of `pixelsARow` pixels each in bands of rows on several threads, when there are enough pixels for
// threads to be worth waking: `band(first, last)` draws the rows from `first` to before `last`, each band into pixels
// of its own.
template <class Band>
void drawInBands(int rows, int pixelsARow, const Band& band) {
    constexpr double pixelsABand = 50e3;
    const double pixels = static_cast<double>(rows) * pixelsARow;
    const int bands = std::clamp(static_cast<int>(pixels / pixelsABand), 1, std::min(mostBands(), std::max(rows, 1)));
    if (bands == 1) return band(0, rows);
    runBands(bands, [&](int index) { band(rows * index / bands, rows * (index + 1) / bands); });
}

}  // namespace tarnwick
