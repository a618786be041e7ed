/*
 * Makes the templates for every kind of piece, one list per kind with one entry per skin number.
 * The kinds share one path: family() makes the list, and a dressing function adds the picture,
 * halo and sparkle when a piece is built. The art is also chosen at that moment, so the same
 * templates follow the current level when it changes between banana and ordinary levels.
 */
#include "scenes/level/piece_skins.h"

#include "platform/render/particles.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/piece_definition.h"
#include "scenes/level/level_units.h"
#include "scenes/ui/widgets.h"

namespace tarnwick::skins {
namespace {

// Fitted to a full-size cell, a picture this wide has the scale that hints and reshuffles put back.
constexpr float pieceWidth = 1.19f;

using Dress = std::function<void(Object& piece, int skin)>;

// Makes one template for each skin from 0 up, so that the skin number is the index into the list.
// The tag and the pixel size are set before the dressing runs, which lets the dressing replace the
// tag and measure in pixels.
std::vector<Template> family(const std::string& name, const std::string& tag, const Dress& dress) {
    std::vector<Template> looks;
    for (int skin = 0; skin < colourSlot::count; ++skin)
        looks.push_back({name + std::to_string(skin), [tag, dress, skin](Object& piece) {
                             piece.tag = tag;
                             piece.setUnitsPerPixel(pieceWidth / cellArtSize);
                             dress(piece, skin);
                         }});
    return looks;
}

// Reads the level that is loaded now, so the answer holds only until the next level is loaded.
bool isBananaLevel() {
    return KovoLevelParserXML::currentLevelVo.mergeCount > 0;
}

// Also the bananas' colour on their levels, where it is worn by pieces that no longer grow, as in the end bonus: they
// keep the banana's look, so that no fruit appears that the level has not shown.
bool isMergeObject(int skin) {
    return skin >= colourSlot::mergeFirstStage || (skin == colourSlot::mergeObject && isBananaLevel());
}

// The merge object's plain colour is drawn as its first stage. With the first stage at 9, skin 10
// gives "pieces/merge_2".
std::string mergeArt(int skin) {
    const int stage = skin == colourSlot::mergeObject ? colourSlot::mergeFirstStage : skin;
    return "pieces/merge_" + std::to_string(stage - colourSlot::mergeFirstStage + 1);
}

// Skins past the fruits wrap around, so no skin asks for a fruit picture that does not exist. With
// six fruits, skin 7 on an ordinary level is drawn as fruit 1. Merge objects have no variant for
// the stem and get their plain picture, so callers add the sign of a power themselves.
std::string fruitArt(const std::string& stem, int skin) {
    return isMergeObject(skin) ? mergeArt(skin) : stem + std::to_string(fruitOf(skin % colourSlot::fruitCount));
}

void show(Object& piece, const std::string& art) {
    piece.add<SpriteRenderer>(Sprite(art));
}

void addTwinkle(Object& piece, float perSecond) {
    ui::group(piece, "Twinkle", {0, 0, -0.1f})
        .add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                      .rate = perSecond,
                                      .loop = true,
                                      .lifetime = {0.4f, 0.7f},
                                      .size = {14, 26},
                                      .endScale = 0.2f,
                                      .area = {46, 46},
                                      .spin = {-90, 90}});
}

// A breathing halo, so that a piece with a power stands out from the fruit around it.
void addHalo(Object& piece, Color tint) {
    // The depth of 0.2 puts the glow behind the piece. The burst shows a first glow at once, and
    // after that 1.2 a second living 1.6 seconds each keep about two in view, so the light does
    // not go out between them.
    ui::group(piece, "Halo", {0, 0, 0.2f})
        .add<ParticleSystem>(Emission{.sprites = {Sprite("light/glow")},
                                      .colors = {tint},
                                      .burst = 1,
                                      .rate = 1.2f,
                                      .loop = true,
                                      .lifetime = {1.6f},
                                      .size = {70},
                                      .endScale = 1.7f,
                                      .fadeFrom = 0.3f,
                                      .blend = Blend::Additive});
}

// These come in four colours only. One that matches as a merge object carries it as a badge.
void showCritter(Object& piece, const std::string& stem, int skin) {
    // The remainder is taken before fruitOf. With four characters, skin 5 on an ordinary level
    // becomes 1. A merge object is drawn on the star fruit's character.
    show(piece, stem + std::to_string(isMergeObject(skin) ? starFruit : fruitOf(skin % colourSlot::characterCount)));
    if (isMergeObject(skin)) ui::picture(piece, mergeArt(skin), {-18, -17, -0.05f}, 34);
}

std::vector<Template> stripes(const std::string& name, const std::string& tag, const std::string& stem, float angle) {
    return family(name, tag, [stem, angle](Object& piece, int skin) {
        show(piece, fruitArt(stem, skin));
        // A merge object's picture has no stripes, so three bolts are laid over it, 12 pixels
        // apart.
        if (isMergeObject(skin)) {
            Object& bands = ui::group(piece, "Bands", {0, 0, -0.05f});
            // Turns all three bolts together: 0 leaves them along the row and 90 stands them along
            // the column.
            bands.localRotation.z = angle;
            for (const float y : {-12.f, 0.f, 12.f}) ui::picture(bands, "effects/bolt", {0, y}, 62);
        }
        addHalo(piece, rgb(0xffffff, 0.4f));
        addTwinkle(piece, 1.5f);
    });
}

// The look is the same for every skin, but there is still one template per skin, so that these
// lists are indexed like the others.
std::vector<Template> radiant(const std::string& name, const std::string& tag, const std::string& art, Color halo) {
    return family(name, tag, [art, halo](Object& piece, int) {
        show(piece, art);
        addHalo(piece, halo);
        addTwinkle(piece, 4);
    });
}

}  // namespace

// On a banana level the two colours are exchanged, so applying this twice gives the first colour
// back. Colours other than these two pass through unchanged, as do all colours on ordinary levels.
int fruitOf(int colour) {
    if (!isBananaLevel()) return colour;
    if (colour == colourSlot::mergeObject) return starFruit;
    return colour == starFruit ? colourSlot::mergeObject : colour;
}

std::vector<Template> fruits() {
    return family("Fruit", "", [](Object& piece, int skin) {
        show(piece, fruitArt("pieces/fruit_", skin));
        // Replaces the empty tag that family() has just set. Only the first two stages get a tag
        // here, and the last keeps the empty one.
        if (skin == colourSlot::mergeFirstStage) piece.tag = pieceTag::mergeFirstStage;
        if (skin == colourSlot::mergeSecondStage) piece.tag = pieceTag::mergeSecondStage;
    });
}

std::vector<Template> horizontalStripes() {
    return stripes("RowStripe", pieceTag::horizontal, "pieces/stripe_h_", 0);
}

std::vector<Template> verticalStripes() {
    return stripes("ColumnStripe", pieceTag::vertical, "pieces/stripe_v_", 90);
}

std::vector<Template> bombs() {
    return family("Bomb", pieceTag::bomb, [](Object& piece, int skin) {
        show(piece, fruitArt("pieces/bomb_", skin));
        // Merge art shows no bomb, so a blast behind the picture marks the power.
        if (isMergeObject(skin)) ui::picture(piece, "effects/blast", {0, 0, 0.1f}, 76);
        addHalo(piece, rgb(0xffc850, 0.55f));
        addTwinkle(piece, 1.5f);
    });
}

std::vector<Template> colourBalls() {
    return radiant("ColourBall", pieceTag::colourBall, "pieces/colour_ball", rgb(0xffd8ff, 0.7f));
}

std::vector<Template> blasters() {
    // Blasters carry an empty tag, unlike the colour balls with which they share the rest of their
    // dressing.
    return radiant("Blaster", "", "pieces/blaster", rgb(0xffd040, 0.7f));
}

std::vector<Template> treasures() {
    return family("Treasure", pieceTag::treasure, [](Object& piece, int) {
        show(piece, "pieces/treasure");
        addTwinkle(piece, 2);
    });
}

std::vector<Template> climbers() {
    return family("Climber", pieceTag::climber,
                  [](Object& piece, int skin) { showCritter(piece, "pieces/climber_", skin); });
}

std::vector<Template> timerBombs() {
    return family("TimerBomb", pieceTag::timerBomb, [](Object& piece, int skin) {
        showCritter(piece, "pieces/timer_bomb_", skin);
        // The text starts empty. Its depth of -0.1 keeps the number in front of the critter and of
        // a badge at -0.05.
        ui::label(piece, "", {0, -6.4f, -0.1f}, {.size = 23, .fill = rgb(0x3a1f55), .maxWidth = 22});
        ui::group(piece, "Fuse", {18, 24, -0.1f})
            .add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                          .colors = {rgb(0xffe45c), rgb(0xff9a30)},
                                          .rate = 12,
                                          .loop = true,
                                          .lifetime = {0.2f, 0.4f},
                                          .size = {8, 15},
                                          .endScale = 0.3f,
                                          .speed = {20, 55}});
    });
}

}  // namespace tarnwick::skins
