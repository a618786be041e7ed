/*
 * Places a sprite around its pivot and draws it as one quad, or as a grid of up to nine when it is
 * sliced or scrolled. The bounds give the frame, and each axis is cut into spans on its own before
 * rows and columns are combined.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace tarnwick {
namespace {

// A stretch of the frame along one axis and the stretch of the picture shown there, as fractions of each.
struct Span {
    float from, to, sourceFrom, sourceTo;
};

// The borders are fractions of the picture; `stretch` is the frame's length over the picture's.
std::array<Span, 3> spansOf(float firstBorder, float lastBorder, float stretch, float offset) {
    if (offset != 0) {
        // With offset 0.25 the first three quarters of the frame show the picture from 0.25 on,
        // and the last quarter shows its start. The third span stays empty and draw() skips it.
        const float turn = offset - std::floor(offset);
        return {Span{0, 1 - turn, turn, 1}, Span{1 - turn, 1, 0, turn}};
    }
    // Borders of 0.25 in a frame twice the picture's length take 0.125 of it each, keeping their
    // real size. In a frame shorter than both borders together, they shrink to fill it and the
    // middle vanishes.
    const float shrink = 1 / std::max({stretch, firstBorder + lastBorder, 1e-6f});
    const float first = firstBorder * shrink, last = 1 - lastBorder * shrink;
    return {Span{0, first, 0, firstBorder}, Span{first, last, firstBorder, 1 - lastBorder},
            Span{last, 1, 1 - lastBorder, 1}};
}

}  // namespace

SpriteRenderer& SpriteRenderer::fitWidth(float width) {
    if (sprite) unitsPerPixel = width / sprite.size().x;
    return *this;
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const SpriteData& data = sprite.data();
    const Vec2 extent = size.value_or(data.size * pixelSize(unitsPerPixel));
    // Measured downwards from the pivot, like the picture, so y changes sign below unless the
    // sprite is flipped.
    const Vec2 toCentre = (Vec2{0.5f} - data.pivot / data.size) * extent;
    return {{flipX ? -toCentre.x : toCentre.x, flipY ? toCentre.y : -toCentre.y}, extent};
}

void SpriteRenderer::draw(DrawList& list) const {
    if (!sprite) return;
    const SpriteData& data = sprite.data();
    const Bounds box = localBounds();
    const Pose frame{{flipX ? -box.size.x : box.size.x, 0}, {0, flipY ? -box.size.y : box.size.y}, box.centre};
    const bool sliced = size && data.slice != std::array<float, 4>{};
    if (!sliced && textureOffset == Vec2{0}) return list.addQuad(frame, *data.image, data.region, blend);

    const Vec2 stretch = box.size / (data.size * pixelSize(unitsPerPixel));
    const auto [left, top, right, bottom] = data.slice;
    const Region whole = data.region;
    // Rows run downwards, hence the minus: a positive offset moves an unflipped picture left and
    // down.
    for (const Span& row : spansOf(top / data.size.y, bottom / data.size.y, stretch.y, -textureOffset.y)) {
        for (const Span& column : spansOf(left / data.size.x, right / data.size.x, stretch.x, textureOffset.x)) {
            if (row.to <= row.from || column.to <= column.from) continue;
            const Pose cell{{column.to - column.from, 0},
                            {0, row.to - row.from},
                            {(column.from + column.to - 1) / 2, (1 - row.from - row.to) / 2}};
            const Region part{std::lerp(whole.left, whole.right, column.sourceFrom),
                              std::lerp(whole.top, whole.bottom, row.sourceFrom),
                              std::lerp(whole.left, whole.right, column.sourceTo),
                              std::lerp(whole.top, whole.bottom, row.sourceTo)};
            list.addQuad(frame * cell, *data.image, part, blend);
        }
    }
}

}  // namespace tarnwick
