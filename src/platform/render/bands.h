#pragma once

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace tarnwick {

// Draws `rows` rows of `pixelsARow` pixels each in bands of rows on as many threads as the processor runs at once, up
// to eight, when there are enough pixels for threads to be worth their start: `band(first, last)` draws the rows from
// `first` to before `last`, each band into pixels of its own.
template <class Band>
void drawInBands(int rows, int pixelsARow, const Band& band) {
    constexpr double pixelsABand = 100e3;
    static const int mostBands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const double pixels = static_cast<double>(rows) * pixelsARow;
    const int bands = std::clamp(static_cast<int>(pixels / pixelsABand), 1, std::min(mostBands, std::max(rows, 1)));
    std::vector<std::future<void>> others;
    for (int index = 1; index < bands; ++index)
        others.push_back(std::async(std::launch::async, [&band, index, rows, bands] {
            band(rows * index / bands, rows * (index + 1) / bands);
        }));
    band(0, rows / bands);
    for (std::future<void>& other : others) other.get();
}

}  // namespace tarnwick
