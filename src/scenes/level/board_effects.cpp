/*
 * Builds the templates for the board's hits, bursts, beams and pickups, and stores them in the
 * fields of CustomAnimations; the colour ball's orb is handed to the caller instead. Small helpers
 * describe single sprays as Emission values, and effect() turns a list of them into a Template
 * that fills a Front child under the effect's root. Motion made of tweens sits in Replay
 * components, which run again on every enable, so each callback must first put back what its last
 * run changed. Sizes and speeds in emissions are design pixels, because the root's units are set
 * from levelPixel; numbers written straight to a localPosition have to be multiplied by levelPixel
 * first.
 */
#include "scenes/level/board_effects.h"

#include <array>
#include <cmath>
#include <numbers>

#include "level/effects.h"
#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "presentation/lights.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/piece_definition.h"
#include "scenes/level/level_units.h"
#include "scenes/level/piece_skins.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

// In front of every piece and panel, behind the flights and the popups.
constexpr float effectDepth = -4;
// Strong enough for bits to be seen falling: one thrown straight up at debris's top speed of 310
// stops rising after about 0.34 s, inside its shortest life of 0.5 s.
constexpr float fall = 900;
constexpr Color white = rgb(0xffffff);
constexpr Color gold = rgb(0xffe45c);
// Indexed directly by the number given to juiceBurst, which must therefore be 0 to 5. The same
// number picks the splash and drop pictures, so the order here has to follow theirs.
constexpr std::array juice{rgb(0xff5a6a), rgb(0xffa030), rgb(0xffe45c), rgb(0x8be04e), rgb(0x6cb4ff), rgb(0xc078ff)};
// The same colours as a vector, the form that sparkles and Emission take. Since juice is a
// compile-time constant, it is ready before this is filled at start-up.
const std::vector<Color> rainbow(juice.begin(), juice.end());

// Starts an effect's tweens each time it comes out of the pool.
class Replay : public Component {
public:
    explicit Replay(std::function<void()> play) : play_(std::move(play)) {}

private:
    // A pooled object keeps the opacity, scale and position that its last showing ended with, so
    // the callback has to reset them before it starts new tweens.
    void onEnable() override { play_(); }

    std::function<void()> play_;
};

using Layers = std::vector<Emission>;

// An effect made of sprays of particles, the first at the back, and of whatever `extra` adds.
Template effect(std::string name, Layers layers, std::function<void(Object&)> extra = {}) {
    // The builder owns its layers and reads them without using them up, so one template can build
    // many objects. It tests `extra` first because calling an empty std::function throws.
    return {std::move(name), [layers = std::move(layers), extra = std::move(extra)](Object& root) {
                root.setUnitsPerPixel(levelPixel);
                Object& front = root.addChild("Front", {0, 0, effectDepth});
                for (const Emission& layer : layers) front.add<ParticleSystem>(layer);
                if (extra) extra(front);
                root.add<Lifespan>();
            }};
}

// One picture that swells and fades where it is.
Emission swell(std::string_view art, float from, float to, float time, Color tint = white,
               Blend blend = Blend::Normal) {
    // The end size is given as a ratio of the start size, so `from` must not be zero. A splash
    // from 54 to 100 gets an endScale of about 1.85.
    return {.sprites = {Sprite(art)},
            .colors = {tint},
            .burst = 1,
            .lifetime = {time},
            .size = {from},
            .endScale = to / from,
            .fadeFrom = 0.35f,
            .blend = blend};
}

// `size` is what the glow grows to, not where it starts: flash(120) begins at 84 and ends at 120.
Emission flash(float size, float time, Color tint = white) {
    return swell("light/glow", size * 0.7f, size, time, tint, Blend::Additive);
}

// Opens from a fifth of its final size, so ring(150) runs from 30 to 150.
Emission ring(float size, float time, Color tint = white) {
    return swell("effects/ring", size / 5, size, time, tint, Blend::Additive);
}

// `speed` is the upper end of the range and half of it the lower: 170 gives sparks between 85 and
// 170.
Emission sparkles(int count, float speed, std::vector<Color> tints, std::string_view art = "effects/sparkle") {
    return {.sprites = {Sprite(art)},
            .colors = std::move(tints),
            .burst = count,
            .lifetime = {0.4f, 0.75f},
            .size = {16, 32},
            .endScale = 0.25f,
            .speed = {speed / 2, speed},
            .drag = 4,
            .spin = {-200, 200}};
}

// Bits that are thrown up and tumble down.
Emission debris(const std::vector<std::string>& art, int count, Spread size) {
    // `count` is for the whole spray, however many pictures are listed: the rock's 9 bits share
    // two pictures.
    Emission bits{.burst = count,
                  .lifetime = {0.5f, 0.8f},
                  .size = size,
                  .endScale = 0.6f,
                  .speed = {130, 310},
                  .direction = {10, 170},
                  .area = {26, 26},
                  .gravity = fall,
                  .spin = {-420, 420},
                  .fadeFrom = 0.7f};
    // Callers give bare picture names, since the folder is added here.
    for (const std::string& name : art) bits.sprites.emplace_back("effects/" + name);
    return bits;
}

// The tint may carry its own alpha, as the blast and the rock's dust do, to keep the puffs from
// looking solid.
Emission dust(int count, float speed, Color tint) {
    return {.sprites = {Sprite("effects/puff")},
            .colors = {tint},
            .burst = count,
            .lifetime = {0.4f, 0.65f},
            .size = {26, 40},
            .endScale = 1.6f,
            .speed = {speed / 2, speed},
            .drag = 5,
            .spin = {-60, 60},
            .fadeFrom = 0.25f};
}

// `colour` is a picture number from 0 to 5, not a colour slot of the rules; setBoardEffects
// translates with skins::fruitOf before it calls this.
Template juiceBurst(int colour) {
    const std::string number = std::to_string(colour);
    return effect("JuiceBurst" + number,
                  {flash(120, 0.25f, juice[colour]), swell("effects/splash_" + number, 54, 100, 0.38f),
                   debris({"drop_" + number}, 8, {15, 26}), debris({"leaf"}, 1, {16, 22}), sparkles(2, 170, {white})});
}

Template starBurst(std::string name, int stars) {
    return effect(std::move(name), {flash(170, 0.4f, gold), ring(150, 0.4f, gold),
                                    sparkles(stars, 380, {white}, "effects/star"), sparkles(6, 240, {white, gold})});
}

// A ray that shoots out both ways from the middle behind two sparks, flares and thins away.
void addRay(Object& front, float angle, float length) {
    // The group carries the angle, so everything inside is laid out and moved along a plain x
    // axis, whichever way the beam points.
    Object& line = ui::group(front, "Line");
    line.localRotation.z = angle;
    Object& ray = ui::picture(line, "effects/beam", {}, length);
    Object& forward = ui::picture(line, "effects/beam_head", {}, 170);
    Object& back = ui::picture(line, "effects/beam_head", {}, 170);
    back.localRotation.z = 180;
    // Sparks are strewn over the middle four fifths of the ray, 496 pixels of a 620 beam. At 110 a
    // second for 0.25 s, that makes about 27 of them.
    line.add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                      .colors = {white, gold},
                                      .rate = 110,
                                      .duration = 0.25f,
                                      .lifetime = {0.3f, 0.55f},
                                      .size = {14, 32},
                                      .endScale = 0.2f,
                                      .speed = {20, 90},
                                      .area = {length * 0.8f, 26},
                                      .spin = {-200, 200}});
    // `reach` goes into a localPosition, hence levelPixel. For a length of 620 each spark travels
    // 372 design pixels from the middle, past the ray's half length of 310. The captured
    // references stay good because the three pictures are children of the object that holds this
    // Replay.
    line.add<Replay>([&ray, &forward, &back, reach = length * levelPixel * 0.6f] {
        ray.localScale = {0.1f, 1.3f, 1};
        ray.opacity = 1;
        // The ray reaches full length at t = 0.225, about 0.11 s in, while its thickness falls
        // from 1.3 to nothing over the whole half second.
        tween::value(ray, 0, 1, 0.5f, [&ray](float t) {
            ray.localScale = {std::min(1.f, 0.1f + 4 * t), 1.3f * (1 - t * t), 1};
        }).linear();
        for (Object* spark : {&forward, &back}) {
            spark->localPosition.x = 0;
            spark->opacity = 1;
            // The back spark's half turn flips its picture but not its path, because the position
            // is measured in the line's axes; the sign of `reach` sends it the other way.
            tween::moveLocalTo(*spark, {.x = spark == &back ? -reach : reach}, 0.35f).ease(Ease::OutSine);
            tween::fadeTo(*spark, 0, 0.35f).ease(Ease::InQuad);
        }
    });
}

// A glow that swells across the line and fades. The frame gives the flash its long, thin shape.
void addFlash(Object& front, float angle, bool row) {
    // The angle and the stretch are on the frame, which leaves the glow's own scale free to change
    // evenly. The small negative depth puts it in front of the ray.
    Object& frame = ui::group(front, "FlashFrame", {0, 0, -0.1f});
    frame.localRotation.z = angle;
    frame.localScale = row ? Vec3{3, 0.35f, 1} : Vec3{2.5f, 0.45f, 1};
    Object& glow = ui::picture(frame, "light/glow", {}, 60);
    glow.get<SpriteRenderer>()->blend = Blend::Additive;
    glow.setScale(0.3f);
    if (row)
        glow.add<horizontalAnimScript>();
    else
        glow.add<verticalAnimScript>();
}

// Two sparks that skid out along the line, each time the effect is shown, and fade as they go.
void addSkids(Object& front, float angle, float length) {
    constexpr float travel = 0.4f;
    constexpr float stepsPerSecond = 60;
    Object& line = ui::group(front, "Skids");
    line.localRotation.z = angle;
    const float reach = length * levelPixel * 0.45f;
    std::vector<Object*> sparks;
    for (const float side : {-1.f, 1.f}) {
        Object& holder = ui::group(line, "Skid");
        Object& spark = ui::picture(holder, "effects/sparkle", {}, 34);
        spark.get<SpriteRenderer>()->color = gold;
        auto& slide = spark.add<Anims>();
        slide.TimetoTravel = travel;
        // Speed is chosen so that Speed times travel squared times 60 gives back `reach`. For a
        // length of 620, `reach` is 279 design pixels and the divisor 0.4 * 0.4 * 60 = 9.6, so
        // Speed is about 29 design pixels' worth.
        slide.Speed = side * reach / (travel * travel * stepsPerSecond);
        sparks.push_back(&spark);
    }
    // Handles the fade alone, over the same 0.4 s that Anims is given for the slide. The list is
    // copied into the callback, and its pointers hold because the sparks live below this line.
    line.add<Replay>([sparks] {
        for (Object* spark : sparks) {
            spark->opacity = 1;
            tween::fadeTo(*spark, 0, travel).ease(Ease::InQuad);
        }
    });
}

// `length` is in design pixels, but `rise` is written unscaled to the local position. An angle of
// exactly 0 counts as a row; the column and both diagonals take the other flash.
Template beam(std::string name, float angle, float length, float rise = 0) {
    return effect(std::move(name), {}, [angle, length, rise](Object& front) {
        front.localPosition.y = rise;
        addFlash(front, angle, angle == 0);
        addRay(front, angle, length);
        addSkids(front, angle, length);
    });
}

// Shakes whatever the effect has been put on: the board, or a help page's demonstration.
void addJolt(Object& front) {
    // The root's parent is looked up at each showing, not when the template is built, since a
    // pooled effect may be put somewhere else next time. With no parent, or directly under the
    // scene root, nothing is shaken.
    front.add<Replay>([&root = *front.parent()] {
        if (Object* ground = root.parent(); ground && ground != &sceneRoot())
            tween::shakePosition(*ground, {0.25f, 0.25f, 0}, 0.35f);
    });
}

Template blast() {
    // Starts from debris for its gravity and tumbling, then replaces the upward throw with a
    // faster one in all directions.
    Emission embers = debris({"star"}, 8, {14, 26});
    embers.speed = {260, 480};
    embers.direction = {0, 360};
    return effect(
        "Blast",
        {dust(10, 520, rgb(0xffe6b8, 0.85f)), flash(380, 0.35f, rgb(0xffb040)), ring(340, 0.34f, rgb(0xffa030, 0.8f)),
         swell("effects/blast", 140, 260, 0.42f), embers, sparkles(10, 520, {white, gold})},
        addJolt);
}

Template flyingKey() {
    // Built without effect(), so it has neither a Front child nor a Lifespan, and sets its own
    // units.
    return {"FoundKey", [](Object& key) {
                // It ends its flight at the scale of a goal icon made from a piece.
                key.setUnitsPerPixel(levelPixel * 0.6f);
                ui::picture(key, "panels/key", {0, 0, -10});
                // Slightly deeper than the key, so that the sparkles are drawn behind it.
                ui::group(key, "Trail", {0, 0, -9.9f})
                    .add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                                  .colors = {white, gold},
                                                  .rate = 30,
                                                  .duration = 1,
                                                  .lifetime = {0.3f, 0.5f},
                                                  .size = {16, 30},
                                                  .endScale = 0.2f,
                                                  .area = {30, 30},
                                                  .leaveBehind = true});
            }};
}

// A flickering bolt from where the effect was made to wherever it has flown since.
void addLightning(Object& front) {
    Object& bolt = ui::picture(front, "effects/bolt");
    const float length = bolt.get<SpriteRenderer>()->localBounds().size.x;
    bolt.setScale(0);
    bolt.add<Replay>([&front, &bolt, length] {
        // The start is remembered as a world position and turned back into local space at each
        // step, since Front moves with the flying orb. The bolt is centred halfway back, turned
        // along that line and stretched to its length: a start at (3, 4) gives a centre of (1.5,
        // 2), about 53 degrees and a length of 5.
        tween::value(bolt, 0, 1, 0.7f, [&front, &bolt, length, origin = front.position()](float t) {
            const Vec2 back = front.toLocal(origin);
            // Flips the bolt on every twelfth of the 0.7 s, about every 0.06 s, which makes the
            // flicker.
            const bool mirrored = static_cast<int>(t * 12) % 2 == 1;
            bolt.localPosition = {back / 2.f, 0};
            bolt.localRotation.z = std::atan2(back.y, back.x) * 180 / std::numbers::pi_v<float>;
            bolt.localScale = {std::hypot(back.x, back.y) / length, mirrored ? -1.2f : 1.2f, 1};
            bolt.opacity = 1 - t * t;
        }).linear();
    });
}

// A mallet that comes down on the rock, bounces, and fades before the dust has settled. It turns about the end of
// its handle, to the right of the rock.
void addHammer(Object& front) {
    Object& hammer = ui::picture(front, "effects/hammer", {44, 14, -0.2f}, 64);
    hammer.add<HammerAnimation>();
    hammer.add<Replay>([&hammer] {
        hammer.opacity = 1;
        // Gone 0.75 s after the start: a wait of 0.45 s, then a fade of 0.3 s.
        tween::fadeTo(hammer, 0, 0.3f).delay(0.45f).linear();
    });
}

// The glory behind the reshuffle's banner.
Template noMoreMovesSign() {
    Emission rays = swell("effects/celebration_rays", 260, 300, 2.4f);
    rays.spin = {25};
    rays.fadeFrom = 0.7f;
    // NoMoreMoves goes on the effect's root, not on Front, which is the object that `extra`
    // receives.
    return effect("NoMoreMoves", {rays, sparkles(16, 420, rainbow)},
                  [](Object& front) { front.parent()->add<NoMoreMoves>(); });
}

}  // namespace

void setBoardEffects(CustomAnimations& effects) {
    // A template's position in the list is its colour, so the list must be empty on entry and
    // filled in ascending order.
    for (int colour = 0; colour < colourSlot::fruitCount; ++colour)
        effects.PieceDestroyEffects.push_back(juiceBurst(skins::fruitOf(colour)));
    // The slots above the fruits are specials, treasures and merge objects, which are all yellow.
    effects.PieceDestroyEffects.resize(colourSlot::count, juiceBurst(skins::starFruit));
    effects.PieceDestroyEffect = effect("Pop", {ring(80, 0.3f), sparkles(5, 200, {white}, "effects/star")});

    effects.horizontalAnim = beam("RowBeam", 0, 620);
    effects.verticalAnim = beam("ColumnBeam", 90, 620, boardCentreY);
    // These start at the piece, wherever it stands, so they have farther to go.
    effects.TRBLAnim = beam("RisingBeam", 30, 900);
    effects.TLBRAnim = beam("FallingBeam", -30, 900);
    effects.bombAnim = blast();
    effects.starAnim = starBurst("Stars", 10);
    effects.rainbowAnim = effect("Rainbow", {flash(260, 0.5f), ring(320, 0.5f), sparkles(24, 520, rainbow)});

    effects.rockAnim =
        effect("RockHit", {dust(6, 190, rgb(0xd8ccb8, 0.9f)), debris({"debris_rock_1", "debris_rock_2"}, 9, {14, 28})},
               addHammer);
    effects.lockAnim =
        effect("LockHit", {flash(110, 0.2f), debris({"debris_chain"}, 7, {18, 26}), sparkles(5, 260, {gold})});
    effects.iceAnim =
        effect("IceHit", {flash(130, 0.3f, rgb(0xa8e4ff)), dust(4, 150, rgb(0xe0f6ff, 0.7f)),
                          debris({"debris_ice_1", "debris_ice_2"}, 10, {14, 28}), sparkles(4, 220, {white})});
    effects.shadedAnim = effect("ShadeHit", {ring(110, 0.3f, rgb(0xff8ab8)), debris({"debris_shade"}, 7, {12, 22})});

    effects.convertingAnim = effect("Convert", {flash(150, 0.4f), ring(120, 0.35f), sparkles(8, 260, rainbow)});
    effects.treasureCollectedAnim = starBurst("TreasureCollected", 12);
    effects.FindKeyAnim = flyingKey();
    effects.noMoreMoves = noMoreMovesSign();
}

// Like the key, it bypasses effect() and gets no Lifespan; its sparkle spray and its spin both
// loop, so neither marks an end.
Template colourBallOrb() {
    return {"Orb", [](Object& orb) {
                orb.setUnitsPerPixel(levelPixel);
                Object& front = orb.addChild("Front", {0, 0, effectDepth});
                addLightning(front);
                front.add<ParticleSystem>(ring(110, 0.3f));
                front.add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle")},
                                                   .colors = rainbow,
                                                   .rate = 14,
                                                   .loop = true,
                                                   .lifetime = {0.3f, 0.5f},
                                                   .size = {14, 24},
                                                   .endScale = 0.2f,
                                                   .speed = {50, 110}});
                Object& core = ui::picture(front, "effects/orb", {}, 30);
                // Each pass is one full turn, so the loop restarts at the angle where it ended and
                // shows no jump.
                core.add<Replay>([&core] { tween::rotateBy(core, {0, 0, 360}, 0.8f).linear().loop(); });
            }};
}

}  // namespace tarnwick
