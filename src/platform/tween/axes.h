#pragma once

#include <optional>

#include "platform/geometry.h"

namespace tarnwick {

// Values for some axes; a tween leaves the others alone. Write `{.x = 0}`, `{0, 3.2f}` or `axes(vector)`.
struct Axes {
    std::optional<float> x, y, z;
};

inline Axes axes(Vec3 all) {
    return {all.x, all.y, all.z};
}

inline Axes axes(Vec2 plane) {
    return {plane.x, plane.y};
}

}  // namespace tarnwick
