/*
 * Builds the guide strokes for the board's corners, cells and padded pieces, and draws them as
 * solid quads. lines works out flat boxes around the object's origin from the engine's present
 * settings, and draw gives them thickness. Nothing is cached, so a changed setting shows at the
 * next draw.
 */
#include "rules/engine/display/visualized_grid.h"

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "rules/engine/board_state.h"

namespace tarnwick {
namespace {

constexpr Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff);
constexpr std::array sides{-1.f, 1.f};

float columnPitch(const BoardState& gm) {
    // Columns of hexagons are spaced by a factor of their own; the row height stays the plain cell
    // size.
    return gm.size * (gm.boardType == BoardType::Hexagon ? hexagonColumnPitch : 1);
}

void addSquare(std::vector<VisualizedGrid::Line>& lines, Vec2 centre, float side, Color colour) {
    // Each sign adds one horizontal and one vertical stroke. Side 2 around (0, 0) gives
    // horizontals at y -1 and 1 and verticals at x -1 and 1.
    for (const float sign : sides) {
        lines.push_back({{centre + Vec2{0, sign * side / 2}, {side, 0}}, colour});
        lines.push_back({{centre + Vec2{sign * side / 2, 0}, {0, side}}, colour});
    }
}

}  // namespace

Vec2 VisualizedGrid::VectorFrame::CalculatePosFromBottomLeftHex(Cell index, Vec2 step) const {
    const Vec2 square = CalculatePosFromBottomLeft(index, step);
    // Even columns rise a quarter of a step and odd ones sink a quarter, which puts neighbours
    // half a cell apart: with step.y 2, column 0 moves up 0.5 and column 1 down 0.5.
    return {square.x * hexagonColumnPitch, square.y + step.y * (index.x % 2 == 0 ? 0.25f : -0.25f)};
}

VisualizedGrid::VectorFrame VisualizedGrid::Corners() const {
    // The board is centred on the origin: 6 by 8 cells of size 2 have corners at x ±6 and y ±8.
    const Vec2 half = Vec2(gm->boardWidth, gm->boardHeight) * gm->size / 2.f;
    return {.TopL = {-half.x, half.y}, .TopR = half, .BottomL = -half, .BottomR = {half.x, -half.y}};
}

Bounds VisualizedGrid::localBounds() const {
    if (!gm) return {};
    const float overhang = gm->boardType == BoardType::Hexagon ? 0.5f : 0;
    return {{0, 0}, {gm->boardWidth * columnPitch(*gm), gm->boardHeight * gm->size + overhang}};
}

std::vector<VisualizedGrid::Line> VisualizedGrid::lines() const {
    std::vector<Line> all;
    if (!gm) return all;
    const float pitch = columnPitch(*gm);
    if (gm->showCorners) {
        for (const float across : sides) {
            for (const float up : sides) {
                const Vec2 corner = localBounds().max() * Vec2{across, up};
                // The strokes run inwards from the corner. At corner (6, 8) with pitch 2 this one
                // is centred on (5, 8) and covers x 4 to 6.
                all.push_back({{corner - Vec2{across * pitch / 2, 0}, {pitch, 0}}, red});
                all.push_back({{corner - Vec2{0, up * gm->size / 2}, {0, gm->size}}, red});
            }
        }
    }
    for (int x = 0; x < gm->boardWidth; ++x) {
        for (int y = 0; y < gm->boardHeight; ++y) {
            const Vec2 centre(gm->localPositionOf({x, y}));
            if (gm->showGrid) addSquare(all, centre, pitch, green);
            if (gm->showPaddedTile) addSquare(all, centre, pitch * (1 - gm->paddingPercentage / 100), blue);
        }
    }
    return all;
}

void VisualizedGrid::draw(DrawList& list) const {
    const Sprite solid = Sprite::solid();
    for (const auto& [box, colour] : lines()) {
        // A stroke has no width or no height, so without the added pixel its quad would have no
        // area.
        const Pose place = Pose::of({box.centre, 0}, {box.size + pixelSize(0), 1}, Vec3{0});
        list.addQuad(place, *solid.data().image, solid.data().region, Blend::Normal, colour);
    }
}

}  // namespace tarnwick
