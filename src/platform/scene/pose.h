#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/geometry.h"

namespace tarnwick {

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

// A flat affine map, with a depth beside it, from one object's coordinates to an ancestor's.
struct Pose {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};
    float z = 0;

    // Seen head on, a turn about x or y only foreshortens.
    static Pose of(Vec3 position, Vec3 scale, Vec3 degrees) {
        if (degrees.x != 0) scale.y *= std::cos(degrees.x * radiansPerDegree);
        if (degrees.y != 0) scale.x *= std::cos(degrees.y * radiansPerDegree);
        Vec2 right{1, 0};
        if (degrees.z != 0) right = {std::cos(degrees.z * radiansPerDegree), std::sin(degrees.z * radiansPerDegree)};
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, {position.x, position.y}, position.z};
    }

    Vec2 stretch(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return origin + stretch(point); }

    // The smallest axis-aligned box round the mapped one.
    Bounds apply(const Bounds& box) const {
        return {apply(box.centre),
                {std::abs(xAxis.x * box.size.x) + std::abs(yAxis.x * box.size.y),
                 std::abs(xAxis.y * box.size.x) + std::abs(yAxis.y * box.size.y)}};
    }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool collapsed() const { return std::abs(determinant()) < 1e-12f; }

    // Nothing when the pose is scaled to nothing.
    std::optional<Vec2> unapply(Vec2 point) const {
        if (collapsed()) return {};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant();
    }

    Vec2 scale() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }

    Pose operator*(const Pose& inner) const {
        return {stretch(inner.xAxis), stretch(inner.yAxis), apply(inner.origin), z + inner.z};
    }
};

}  // namespace tarnwick
