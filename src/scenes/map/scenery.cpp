/*
 * Builds the map's world from screen-wide pieces, each with seven level buttons, and adds a walker
 * and a camera. addScenery puts an LController on the world and gives it one template for each
 * theme; the templates end in buildPiece. A piece gets its picture and sky from the number of
 * pieces its parent's controller holds, so the controller has to be on the parent before a piece
 * is built. The walker hangs below two nested objects, and depth on the outer one becomes height
 * on the inner.
 */
#include <array>

#include "level/effects.h"
#include "platform/render/particles.h"
#include "platform/scene/collider.h"
#include "presentation/holders.h"
#include "scenes/characters/cast_members.h"
#include "scenes/decor.h"
#include "scenes/map/map_parts.h"
#include "scenes/ui/idle_motion.h"
#include "shell/map/level_map.h"

namespace tarnwick {
namespace {

constexpr int sceneryLayer = 20;

// A picture one screen wide, and where its path has room for the level buttons.
struct Piece {
    const char* art;
    std::array<ui::Place, 7> spots;
    std::optional<ui::Place> windmill;
};

using Theme = std::array<Piece, 2>;

constexpr Theme themes[]{
    {{{"map/orchard_0", {{{-202, -165}, {-80, -292}, {42, -200}, {-72, -50}, {-25, 88}, {132, 62}, {192, -100}}}},
      {"map/orchard_1",
       {{{-202, -102}, {-142, 75}, {2, 48}, {-30, -105}, {-5, -272}, {135, -275}, {208, -160}}},
       ui::Place{155, 145}}}},
    {{{"map/riverbank_0", {{{-212, -168}, {-130, -288}, {-74, -170}, {-148, -15}, {-65, 84}, {150, 72}, {174, -70}}}},
      {"map/riverbank_1",
       {{{-204, -100}, {-158, 68}, {-44, 34}, {-98, -110}, {-58, -262}, {158, -258}, {212, -156}}}}}},
    {{{"map/caves_0", {{{-192, -100}, {-132, 62}, {25, 88}, {72, -50}, {-42, -200}, {80, -292}, {202, -165}}}},
      {"map/caves_1", {{{-202, -102}, {-142, 75}, {2, 48}, {-30, -105}, {-5, -272}, {135, -275}, {208, -160}}}}}},
};

// The camera has no perspective, so the walker's coming nearer is shown as a leap.
class Leap : public Component {
    // The height goes from 0 with the parent at walkerDepth to 80 pixels at hopDepth; halfway
    // between them it is 40. The local y is written anew on every update, so a value set elsewhere
    // does not last.
    void onUpdate() override {
        constexpr float height = 80;
        const float nearer = LController::walkerDepth - object().parent()->position().z;
        const float share = nearer / (LController::walkerDepth - LController::hopDepth);
        object().localPosition.y = share * height * object().unitsPerPixel();
    }
};

// The first star brings the sockets of the other two with it.
void addStars(Object& button) {
    constexpr std::array<ui::Place, 3> places{{{-24, -30}, {0, -37}, {24, -30}}};
    for (std::size_t star = 0; star < places.size(); ++star) {
        Object& earned = ui::group(button, "Star" + std::to_string(star + 1));
        // The two sockets are children of Star1, so with that group alone showing, the button has
        // one star and two empty places. Star2 and Star3 then cover a socket each, 29 pixels wide
        // over 23.
        if (star == 0)
            for (const ui::Place socket : {places[1], places[2]}) ui::picture(earned, "ui/star_empty", socket, 23);
        ui::picture(earned, "icons/star", places[star], 29);
    }
}

void addLevelButton(Object& piece, ui::Place at) {
    Object& button = ui::touchable(ui::group(piece, "Level", {at.x, at.y, -2}), {76, 80});
    ui::picture(button, "buttons/level_open").name = "Level_Icon";
    Object& locked = ui::picture(button, "buttons/level_locked");
    locked.name = "Lock";
    ui::picture(locked, "icons/lock", {0, -28}, 32);
    TextStyle number = ui::outlined(27, rgb(0x542a4d));
    number.maxWidth = 44;
    ui::label(button, "", {0, 4}, number).object().name = "Lev_No";
    addStars(button);
    button.add<LoadThisLevel>();
}

// Everything here follows from remainders of the number, so the sky repeats after six pieces.
// Piece 3 has side -1, clouds 0 and 1, a balloon at x -170 and a butterfly at (-170, -230). The
// number must not be negative, or the cloud's name would get a minus sign.
void addSky(Object& piece, int number) {
    const float side = number % 2 == 0 ? 1 : -1;
    const auto cloud = [number](int which) { return "decor/cloud_" + std::to_string((number + which) % 3); };
    ui::hover(ui::picture(piece, cloud(0), {-130 * side, 372, -0.5f}, 130), {46, 0}, 7);
    ui::hover(ui::picture(piece, cloud(1), {120 * side, 520, -0.5f}, 150), {-40, 0}, 9);
    if (number % 3 == 0) addBalloon(piece, {170 * side, 340, -0.6f}, 54);
    addButterfly(piece, {170 * side, 190 - 420 * static_cast<float>(number % 2), -1});
}

void buildPiece(Object& piece, const Theme& theme) {
    // Counts the pieces stored so far, which is zero for the first because it is stored after it
    // is built. Numbers 0, 1, 2 and 3 take pictures 0, 1, 0 and 1 of the theme.
    const int number = static_cast<int>(piece.parent()->get<LController>()->pieces.size());
    const Piece& look = theme[number % theme.size()];
    // A hair too wide, so that no seam shows between two pieces.
    ui::picture(piece, look.art, {0, 0, 10}, designSize.x + 1.5f);
    if (look.windmill) addSails(piece, *look.windmill);
    addSky(piece, number);
    for (const ui::Place spot : look.spots) addLevelButton(piece, spot);
}

// Dust and a leaf or two fly up where the walker lands on a level. His feet meet the level's button, but a tap passes
// through them to whatever lies under them.
void addDustyFeet(Object& walker) {
    Object& feet = ui::touchable(ui::group(walker, "Feet", {0, 22, 7}), {26, 14});
    feet.get<Collider>()->takesPointer = false;
    feet.add<Trigger>();
    // Both emitters loop, so each is turned off here and waits until its emitting flag is set.
    feet.add<ParticleSystem>(Emission{.sprites = {Sprite("decor/cloud_0")},
                                      .colors = {rgb(0xe6cfa2)},
                                      .rate = 24,
                                      .loop = true,
                                      .lifetime = {0.4f, 0.7f},
                                      .size = {20, 34},
                                      .endScale = 1.8f,
                                      .speed = {30, 70},
                                      .direction = {20, 160},
                                      .area = {40, 6},
                                      .drag = 3,
                                      .fadeFrom = 0.3f})
        .emitting = false;
    auto& leaves = ui::group(feet, "Leaves")
                       .add<ParticleSystem>(Emission{.sprites = {Sprite("decor/leaf")},
                                                     .rate = 3,
                                                     .loop = true,
                                                     .lifetime = {0.7f, 1},
                                                     .size = {10, 16},
                                                     .speed = {50, 90},
                                                     .direction = {50, 130},
                                                     .gravity = 120,
                                                     .spin = {-200, 200}});
    leaves.emitting = false;
    feet.add<Dust>().leaf = leaves;
}

}  // namespace

void addScenery(Object& world, Object& header) {
    world.setLayer(sceneryLayer);
    // Added before the first piece, because buildPiece asks the piece's parent for it.
    LController& map = world.add<LController>();
    // The templates keep a reference to their theme after this function returns. That works
    // because the themes have static lifetime and the loop variable refers to them instead of
    // copying.
    for (const Theme& theme : themes)
        map.Themes.push_back({"Piece", [&theme](Object& piece) { buildPiece(piece, theme); }});
    map.pieces.emplace_back(instantiate(map.Themes.front(), {}, &world));
    // Both are the design width in world units, without the 1.5 pixels by which the pictures are
    // wider.
    map.PathStartVal = map.PathDistance = designSize.x * world.unitsPerPixel();
    map.CameraOccupancy = 0;
    map.Header = header;

    map.levelCam = world.addChild("LevelCamera");
    map.levelCam->add<Camera>().layers = layerBit(sceneryLayer);

    // Leap reads the depth of its direct parent and moves itself, so the nesting of MovingIcon,
    // Leap and walker has to stay. An object put in between would give it the wrong depth.
    map.MovingIcon1 = world.addChild("MovingIcon");
    Object& leap = map.MovingIcon1->addChild("Leap");
    leap.add<Leap>();
    // The hop from one level to the next.
    leap.add<CurvedPath>();
    addDustyFeet(addMapWalker(leap, {0, 19}, 92));
}

}  // namespace tarnwick
