/*
 * Makes the templates from which tiles, blockers, portals and the frame are built, each in a
 * square or a hexagonal form. A template carries a name and a function that dresses an empty
 * object later, so nothing is drawn while the templates are made. These functions hold copies of
 * what they need and can outlive the PanelSkins that made them.
 */
#include "scenes/level/panel_skins.h"

#include <array>

#include "platform/render/particles.h"
#include "rules/engine/display/borders.h"
#include "scenes/level/level_units.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

// A panel's depth grows with its scale, so the pictures are made to fill a full-size cell at scale 1.
constexpr float panelPixel = fullCellSize / cellArtSize;

// The art and the tag are captured by value, because the callers pass temporary strings.
Template look(const std::string& art, const std::string& tag = {}) {
    return {art, [art, tag](Object& panel) {
                panel.tag = tag;
                panel.setUnitsPerPixel(panelPixel);
                panel.add<SpriteRenderer>(Sprite("panels/" + art));
            }};
}

// A part of the frame: a gold piece on a dark one, which lies behind the gold of every neighbour.
Object& addRim(Object& border, std::string name, const std::string& shape, Vec2 at = {}, Vec2 scale = {1, 1}) {
    Object& rim = ui::group(border, std::move(name), {at.x, at.y});
    // Only width and height are scaled. The depth factor stays 1, so that the outline remains one
    // whole unit behind the gold.
    rim.localScale = {scale, 1};
    ui::picture(rim, "panels/border_" + shape + "_outline", {0, 0, 1});
    ui::picture(rim, "panels/border_" + shape);
    return rim;
}

// A side points from the middle of the cell to the part, with -1, 0 or 1 on each axis. Two
// non-zero values mean a corner, one means an edge.
struct RimPart {
    const char* name;
    Vec2 side;
};

constexpr std::array rimParts{
    RimPart{"BORDER_top_left", {-1, 1}},     RimPart{"BORDER_top_right", {1, 1}},
    RimPart{"BORDER_bottom_left", {-1, -1}}, RimPart{"BORDER_bottom_right", {1, -1}},
    RimPart{"Border_top", {0, 1}},           RimPart{"Border_right", {1, 0}},
    RimPart{"Border_down", {0, -1}},         RimPart{"Border_left", {-1, 0}},
};

}  // namespace

Template PanelSkins::tile(const std::string& shade) const {
    return look("tile_" + shape() + "_" + shade);
}

// Square art has no suffix, so "x" stays "x" on square cells and becomes "x_hex" on hexagonal
// ones.
Template PanelSkins::shaped(const std::string& art, const std::string& tag) const {
    return look(hexagonal_ ? art + "_hex" : art, tag);
}

Template PanelSkins::single(const std::string& art) const {
    return shaped(art, {});
}

// The look for n hits is at index n - 1. A count of 2 gives "x_1" and "x_2", or "x_1_hex" and
// "x_2_hex" on hexagonal cells, and a count of 0 gives an empty list.
std::vector<Template> PanelSkins::stages(const std::string& art, int count, const std::string& tag) const {
    std::vector<Template> looks;
    for (int hits = 1; hits <= count; ++hits) looks.push_back(shaped(art + "_" + std::to_string(hits), tag));
    return looks;
}

std::vector<Template> PanelSkins::portals(const std::string& end) const {
    std::vector<Template> looks;
    for (int pair = 0; pair < 3; ++pair) {
        const std::string art = "portal_" + end + "_" + std::to_string(pair);
        // The plate is a template of its own, copied into the function and built as a child, so it
        // sets its own pixel size.
        looks.push_back({art, [art, plate = tile("dark")](Object& portal) {
                             // The portal stands level with the pieces, which pass between its plate and its face.
                             plate.build(portal.addChild("Plate", {0, 0, 1}));
                             portal.setUnitsPerPixel(panelPixel);
                             ui::picture(portal, "panels/" + art, {0, 0, -0.5f});
                             ui::group(portal, "Shimmer", {0, 0, -0.6f})
                                 .add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                                               .rate = 4,
                                                               .loop = true,
                                                               .size = {10, 18},
                                                               .endScale = 0.2f,
                                                               .area = {48, 48}});
                         }});
    }
    return looks;
}

Template PanelSkins::border() const {
    return {"BorderPanal", [shape = shape()](Object& border) {
                border.setUnitsPerPixel(panelPixel);
                for (const RimPart& part : rimParts) {
                    // A part is long along its edge and short across it. The top, at side (0, 1),
                    // gets the scale (0.9, 0.5) and sits 17 pixels up, while a corner gets (0.5,
                    // 0.5).
                    const Vec2 scale{part.side.x == 0 ? 0.9f : 0.5f, part.side.y == 0 ? 0.9f : 0.5f};
                    addRim(border, part.name, shape, part.side * 17.f, scale);
                }
                Object& box = addRim(border, "Boxx", shape);
                // Slightly larger than the tile above it, so that no gold shows through the seams.
                ui::picture(box, "panels/tile_" + shape + "_dark", {0, 0, -1}).setScale(0.94f);
                // Added last, when all the parts of the frame are in place.
                border.add<BorderController>();
            }};
}

}  // namespace tarnwick
