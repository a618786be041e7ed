#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarnwick {

// The sum, held within the range of an int. It is for counts that come from a file, which may hold any number.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace tarnwick
