/*
 * Builds the pages for a won and a lost level and hands them to the navigator. Both page holders
 * start inactive and carry the component that runs them, LcAnim or LFAnim, whose fields are filled
 * with the parts as they are built. The winner's holder has further parts that are switched
 * separately: the reward box and the page body start inactive inside it, so showing the holder
 * alone brings up neither. Some parts are only templates, such as the star burst and the
 * fireworks.
 */
#include <array>

#include "level/effects.h"
#include "platform/render/particles.h"
#include "platform/tween/animator.h"
#include "scenes/characters/cast_members.h"
#include "scenes/level/level_popups.h"
#include "scenes/online/social.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"
#include "shell/map/challenge_track.h"
#include "shell/online/promotions.h"
#include "shell/screens/level_complete_page.h"
#include "shell/screens/level_fail_page.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

// The pages move about in the map's units, which are this much larger than the level's.
constexpr float mapToLevel = 21 / 5.88f;
// The row of lives on the fail page is centred with a whole-number division, which works for an
// odd count. Four lives would stand 32 pixels too far left.
constexpr int maxLives = 5;

// A group whose contents keep their size in design pixels once it is at `scale`.
Object& scaledGroup(Object& parent, std::string name, ui::Place at, float scale) {
    // The place is read in the parent's pixels, before the new group gets its own. Dividing by the
    // scale cancels it out: at 0.2 a pixel becomes five times as many units, which the scale then
    // shrinks back. The scale must not be zero, and contents must be added after this call to be
    // measured with the new value.
    Object& group = ui::group(parent, std::move(name), at);
    group.setScale(scale);
    group.setUnitsPerPixel(parent.unitsPerPixel() / scale);
    return group;
}

void buildStarBurst(Object& burst) {
    burst.add<ParticleSystem>(Emission{.sprites = {Sprite("effects/star"), Sprite("effects/sparkle")},
                                       .burst = 18,
                                       .lifetime = {0.5f, 0.9f},
                                       .size = {16, 32},
                                       .endScale = 0.4f,
                                       .speed = {220, 420},
                                       .gravity = 200,
                                       .drag = 3,
                                       .spin = {-240, 240}});
}

// A burst of stars and streamers over the page, which ends its own life once its clip is done.
void buildFirework(Object& burst, const Object& spot) {
    using enum Channel;
    // The burst is built from a template, away from its spot, so it takes over the spot's pixel
    // size and position. The pixel size has to come first, because the pictures below are sized by
    // it.
    burst.setUnitsPerPixel(spot.unitsPerPixel());
    burst.localPosition = spot.position();
    Object& glow = ui::picture(burst, "light/glow", {}, 220);
    glow.get<SpriteRenderer>()->blend = Blend::Additive;
    // The glow stays invisible until the clip raises it.
    glow.opacity = 0;
    ui::group(burst, "Sparks", {0, 0, -0.1f})
        .add<ParticleSystem>(
            Emission{.sprites = {Sprite("effects/star"), Sprite("effects/sparkle"), Sprite("effects/confetti")},
                     .colors = {rgb(0xffffff), rgb(0xffe45c), rgb(0xff8ab8), rgb(0x8fdcff)},
                     .burst = 26,
                     .lifetime = {0.7f, 1.2f},
                     .size = {20, 40},
                     .endScale = 0.35f,
                     .speed = {160, 380},
                     .gravity = 160,
                     .drag = 2.5f,
                     .spin = {-300, 300}});
    auto& clips = burst.add<Animator>();
    clips.addState({.name = "Waiting"});
    // The glow peaks at 0.08 seconds and is gone by 0.6, but the clip runs on to 1.2, the longest
    // life of a spark. A shorter clip would reach Complete while sparks could still be in the air.
    clips.addState({.name = "Burst",
                    .length = 1.2f,
                    .tracks = {{glow, Opacity, {{0, 0}, {0.08f, 0.9f}, {0.6f, 0}}},
                               {glow, Scale, {{0, 0.4f}, {0.5f, 1.3f, Ease::OutQuad}}}}},
                   "StartEffect", 1);
    clips.addState({.name = "Complete"});
    clips.addTransition({.from = "Burst", .to = "Complete", .atClipEnd = true});
    burst.add<SR_LifeSpan>();
}

// While the page is up, bursts go off here and there above it, one every half second for a while.
void addFireworks(Object& body) {
    Object& show = ui::group(body, "Fireworks");
    auto& spawner = show.add<EffectInstance>();
    constexpr std::array<ui::Place, 4> spots{{{-150, 330, -3}, {160, 360, -3}, {-190, 80, -3}, {190, 120, -3}}};
    // Each template holds a reference to its own spot, an object under the show, so the spots must
    // live as long as the templates are used. The loop variable is not captured; only the spot
    // made from it is.
    for (const ui::Place at : spots)
        spawner.Effects.push_back(
            {"Firework", [&spot = ui::group(show, "Spot", at)](Object& burst) { buildFirework(burst, spot); }});
}

// Whole under a winner, broken under a loser.
void addLedge(Object& parent, ui::Place at, float width, bool broken) {
    Object& ledge = ui::group(parent, "Ledge", at);
    // Both pictures are always built, and isBreak tells the FloorBreak which kind of ledge this
    // is.
    auto& floor = ledge.add<FloorBreak>();
    floor.FullFloor = ui::picture(ledge, "decor/ledge", {}, width);
    floor.BreckFloor = ui::picture(ledge, "decor/ledge_broken", {}, width);
    floor.isBreak = broken;
}

void addStars(Object& board, LcAnim& page) {
    struct Slot {
        Vec2 at;
        float width;
        float tilt;
    };
    constexpr std::array<Slot, 3> slots{{{{-122, 92}, 108, 14}, {{0, 116}, 136, 0}, {{122, 92}, 108, -14}}};
    // Chosen so that the points to which the stars rise lie over the middle of the page.
    constexpr Vec2 origin{110, -150};

    Object& stars = ui::group(board, "Stars", {origin.x, origin.y, -0.5f});
    for (std::size_t star = 0; star < slots.size(); ++star) {
        const auto [at, width, tilt] = slots[star];
        // Taking the origin off here and adding it through the group leaves each star where its
        // slot says. The first slot, (-122, 92), becomes (-232, 242) inside the group, and the
        // group's (110, -150) brings it back. The origin can therefore move without moving the
        // stars.
        const ui::Place place{at.x - origin.x, at.y - origin.y};
        ui::picture(stars, "ui/star_empty", place, width).localRotation.z = tilt;
        page.starMarkers[star] = ui::group(stars, "StarMarker", {place.x, place.y, -2});
        // The full star is drawn at a width that comes right only at its landed scale. There the
        // first one measures 108 + 4 = 112 pixels and just covers the rim of its empty slot. A
        // landed scale of zero would break the division.
        page.Stars[star] = ui::picture(stars, "ui/star", place, (width + 4) / LcAnim::landedStarScales[star]);
        page.Stars[star]->localRotation.z = tilt;
    }
    page.Effect = {"StarBurst", buildStarBurst};
}

void addScores(Object& board, LcAnim& page) {
    Object& card = ui::panel(board, "ui/inset", {340, 136}, {0, -90});
    ui::label(card, "Score", {0, 45}, ui::body(23));
    page.Score = ui::label(card, "", {0, 4}, ui::outlined(50, ui::ink, rgb(0xfff08a)));

    TextStyle best = ui::body(23);
    // One style serves both labels, with the alignment changed in between. The caption ends on the
    // left of the gap and the number starts on its right, so a long score grows away from the
    // caption.
    best.align = Align::Right;
    page.BestScoreTxt = ui::label(card, "Best", {-14, -43}, best).object();
    best.align = Align::Left;
    page.BestScore = ui::label(card, "", {-4, -43}, best);
}

void addButtons(Object& body, LcAnim& page) {
    page.Board2 = ui::group(body, "Board2", {0, 0, -1});
    // The board comes to rest a little right of the middle.
    Object& buttons = ui::group(*page.Board2, "Buttons", ui::units(-0.17f, 0));
    // The page gets the group and not the button, so the group can be moved or scaled while the
    // button inside keeps its own pulse.
    page.NextBtn = scaledGroup(buttons, "Next", {0, 18}, 0.9f);
    ui::pulse(ui::button(*page.NextBtn, "LC_Next", "Next", {}, ui::Tone::Go, 260));

    Object& share = ui::group(buttons, "Share", {0, -84});
    page.FBButton = share;
    ui::button(share, "FBShare", "Share", {-100, 0}, ui::Tone::Alt, 170);
    Object& box = ui::picture(share, "ui/checkbox", {30, 2});
    box.name = "autoshare";
    // The touch area is set to 56 by 56 pixels, whatever the size of the checkbox picture.
    ui::clickable(ui::touchable(box, {56, 56}));
    page.CheckMark = ui::picture(box, "ui/tick", {3, 3});
    ui::label(share, "Auto share", {122, 2}, ui::outlined(24));
}

// Gems leap out of the box as it opens, and drop back into it.
void addGemBurst(Object& box) {
    constexpr std::array<ui::Place, 5> places{{{-120, 110}, {-60, 170}, {10, 190}, {80, 165}, {130, 105}}};
    // The gems hang under the open box, so they cannot show before it does, even once they are
    // switched on.
    Object& burst = ui::group(box, "Gems", {0, 40, -0.2f});
    auto& throwing = burst.add<objecthrowing>();
    for (std::size_t gem = 0; gem < places.size(); ++gem) {
        Object& picture = ui::picture(burst, "effects/gem_" + std::to_string(gem % 3), places[gem], 54);
        // The tilt fans out from the middle gem: 24 for the first, 0 for the third and -24 for the
        // last. The three gem pictures repeat in the order 0, 1, 2, 0, 1.
        picture.localRotation.z = (static_cast<float>(gem) - 2) * -12;
        picture.setActive(false);
        throwing.Gems.emplace_back(picture);
    }
}

// What a won challenge shows before the page.
Object& addRewardBox(Object& holder) {
    Object& reward = ui::group(holder, "GoldBox");
    reward.setActive(false);
    GoldCoinBox& box = reward.add<GoldCoinBox>();
    ui::turningRays(reward, 520);
    // The open box bobs up to a unit high in its frame, which is made small for that.
    Object& frame = scaledGroup(reward, "Box", {}, 0.2f);
    box.GbClose = ui::picture(frame, "rewards/box_closed", {}, 240);
    box.GbOPen = ui::picture(frame, "rewards/box_open", {}, 240);
    box.GbOPen->setActive(false);
    addGemBurst(*box.GbOPen);
    addDancingFrog(reward, {150, -120, -0.5f}, 90);
    ui::clickable(ui::touchable(ui::group(reward, "GoldBoxCLose", {0, -30, -1}), {320, 380}));
    // The prompt and the earned text share one place. The earned text starts empty, so the two do
    // not collide until it is filled, by when the prompt should be hidden.
    box.TapImg = ui::pulse(ui::label(reward, "Tap to open!", {0, -180}, ui::outlined(40)).object());
    box.earnedText = ui::label(reward, "", {0, -180}, ui::outlined(40, ui::ink, rgb(0xfff08a)));
    return reward;
}

Object& addLevelComplete(Object& pages) {
    Object& holder = ui::group(pages, "LevelComplete");
    holder.setActive(false);
    auto& page = holder.add<LcAnim>();
    holder.add<BeforeLc>();
    ui::tint(holder, "CompleteTint", 1, 0.75f);

    page.Welldone_Char = ui::group(holder, "Welldone_Char", ui::units(7, 3.47f, 0.5f));
    addCheeringMonkey(*page.Welldone_Char, {-202, -40}, 160);

    // The character, the reward and the beat popup are siblings of the page body, not children, so
    // they can show while the body is still inactive.
    page.GoldBox = addRewardBox(holder);

    Object& body = ui::group(holder, "LcPage");
    body.setActive(false);
    page.LcPage = body;
    Object& board = ui::popup(body, "Board1", "", {450, 530}, {0, -30});
    page.Board1 = board;
    // The popup is given an empty title, yet its title label has to exist, because it is found by
    // name and used unchecked. The page keeps it as Level_no.
    page.Level_no = board.find("Title")->get<Label>();
    ui::turningRays(ui::group(board, "Glow", {0, 104}), 270);
    addStars(board, page);
    ui::label(board, "Well done!", {0, 12}, ui::outlined(36, rgb(0x1c6b1a), rgb(0xc8ff8a)));
    addScores(board, page);
    ui::closeButton(board, "LC_Close");
    addButtons(body, page);
    addLedge(board, {-180, 230, -0.6f}, 96, false);
    addDancingChick(board, {-180, 236, -0.7f}, 64);
    addFireworks(body);
    page.FBpopup = addBeatPopup(holder);
    return holder;
}

Object& addLevelFail(Object& pages) {
    Object& holder = ui::group(pages, "LevelFail");
    holder.setActive(false);
    auto& page = holder.add<LFAnim>();
    Object& board = ui::popup(holder, "FailBoard", "Level failed", {450, 544});
    page.Board1 = board;
    // The broken branch hangs well clear of the words under it.
    addLedge(board, {0, 54}, 200, true);
    addSadMonkey(board, {0, 48}, 160);
    ui::label(board, "You didn't reach the goal this time.", {0, 0}, ui::body(24, 390));

    Object& lives = ui::panel(board, "ui/inset", {350, 84}, {0, -74});
    for (int life = 0; life < maxLives; ++life) {
        // Five lives stand at -128, -64, 0, 64 and 128.
        const ui::Place at{static_cast<float>(life - maxLives / 2) * 64, 0};
        // This faint black copy stays behind each life, so hiding a life leaves its shadow in the
        // row. Only the coloured ones go into lifes_obj, from left to right.
        ui::picture(lives, "icons/life", at, 56).get<SpriteRenderer>()->color = rgb(0x000000, 0.16f);
        page.lifes_obj.emplace_back(ui::picture(lives, "icons/life", {at.x, at.y, -0.1f}, 56));
    }
    page.RetryBtn = scaledGroup(board, "Retry", {0, -178}, LFAnim::retryButtonScale);
    ui::pulse(ui::button(*page.RetryBtn, "LF_Replay", "Try again", {}, ui::Tone::Go, 260));
    ui::closeButton(board, "LF_Close");
    return holder;
}

}  // namespace

void addResultPages(Object& popups, PopUpNavigator& navigator) {
    // The pages get a scale of about 3.57, so a movement of one map unit covers as many level
    // units, while texts and pictures keep their design size. The score strip hangs from the scene
    // root and is outside this scaling.
    Object& pages = scaledGroup(popups, "ResultPages", {0, 0, -24}, mapToLevel);
    navigator.loadingFrndsTxt = addScoreStrip(sceneRoot());
    navigator.Levelcomplete = addLevelComplete(pages);
    navigator.levelFailPage = addLevelFail(pages);
}

}  // namespace tarnwick
