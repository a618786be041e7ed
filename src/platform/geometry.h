#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <cstdint>

namespace tarnwick {

// x runs right, y runs up, and a smaller z is nearer the player.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The screen in design pixels: always 540 wide, and from 960 (9:16) to 1260 (9:21) high. It is fixed at launch.
inline constexpr Vec2 designSize{540, 960};
Vec2 screenSize();

// An axis-aligned box.
struct Bounds {
    Vec2 centre{};
    Vec2 size{};

    Vec2 min() const { return centre - size / 2.f; }
    Vec2 max() const { return centre + size / 2.f; }
    bool contains(Vec2 point) const {
        return point.x >= min().x && point.x <= max().x && point.y >= min().y && point.y <= max().y;
    }
    bool overlaps(const Bounds& other) const { return Bounds{centre, size + other.size}.contains(other.centre); }
};

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

// The colour written 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
}

}  // namespace tarnwick
