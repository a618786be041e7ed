#include <array>

#include "platform/render/particles.h"
#include "progression/challenge_track.h"
#include "scenes/characters/characters.h"
#include "scenes/level/level_popups.h"
#include "scenes/online/social.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"
#include "screens/level_complete_page.h"
#include "screens/level_fail_page.h"
#include "screens/pop_up_navigator.h"
#include "services/adverts/promotions.h"

namespace tarnwick {
namespace {

// The pages move about in the map's units, which are this much larger than the level's.
constexpr float mapToLevel = 21 / 5.88f;
constexpr int maxLives = 5;

// A group whose contents keep their size in design pixels once it is at `scale`.
Object& scaledGroup(Object& parent, std::string name, ui::Place at, float scale) {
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
        const ui::Place place{at.x - origin.x, at.y - origin.y};
        ui::picture(stars, "ui/star_empty", place, width).localRotation.z = tilt;
        page.starMarkers[star] = ui::group(stars, "StarMarker", {place.x, place.y, -2});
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
    best.align = Align::Right;
    page.BestScoreTxt = ui::label(card, "Best", {-14, -43}, best).object();
    best.align = Align::Left;
    page.BestScore = ui::label(card, "", {-4, -43}, best);
}

void addButtons(Object& body, LcAnim& page) {
    page.Board2 = ui::group(body, "Board2", {0, 0, -1});
    // The board comes to rest a little right of the middle.
    Object& buttons = ui::group(*page.Board2, "Buttons", ui::units(-0.17f, 0));
    page.NextBtn = scaledGroup(buttons, "Next", {0, 18}, 0.9f);
    ui::pulse(ui::button(*page.NextBtn, "LC_Next", "Next", {}, ui::Tone::Go, 260));

    Object& share = ui::group(buttons, "Share", {0, -84});
    page.FBButton = share;
    ui::button(share, "FBShare", "Share", {-100, 0}, ui::Tone::Alt, 170);
    Object& box = ui::picture(share, "ui/checkbox", {30, 2});
    box.name = "autoshare";
    ui::clickable(ui::touchable(box, {56, 56}));
    page.CheckMark = ui::picture(box, "ui/tick", {3, 3});
    ui::label(share, "Auto share", {122, 2}, ui::outlined(24));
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
    ui::clickable(ui::touchable(ui::group(reward, "GoldBoxCLose", {0, -30, -1}), {320, 380}));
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

    page.GoldBox = addRewardBox(holder);

    Object& body = ui::group(holder, "LcPage");
    body.setActive(false);
    page.LcPage = body;
    Object& board = ui::popup(body, "Board1", "", {450, 530}, {0, -30});
    page.Board1 = board;
    page.Level_no = board.find("Title")->get<Label>();
    ui::turningRays(ui::group(board, "Glow", {0, 104}), 270);
    addStars(board, page);
    ui::label(board, "Well done!", {0, 12}, ui::outlined(36, rgb(0x1c6b1a), rgb(0xc8ff8a)));
    addScores(board, page);
    ui::closeButton(board, "LC_Close");
    addButtons(body, page);
    page.FBpopup = addBeatPopup(holder);
    return holder;
}

Object& addLevelFail(Object& pages) {
    Object& holder = ui::group(pages, "LevelFail");
    holder.setActive(false);
    auto& page = holder.add<LFAnim>();
    Object& board = ui::popup(holder, "FailBoard", "Level failed", {450, 520});
    page.Board1 = board;
    addSadMonkey(board, {0, 40}, 160);
    ui::label(board, "You didn't reach the goal this time.", {0, 14}, ui::body(24, 390));

    Object& lives = ui::panel(board, "ui/inset", {350, 84}, {0, -62});
    for (int life = 0; life < maxLives; ++life) {
        const ui::Place at{static_cast<float>(life - maxLives / 2) * 64, 0};
        ui::picture(lives, "icons/life", at, 56).get<SpriteRenderer>()->color = rgb(0x000000, 0.16f);
        page.lifes_obj.emplace_back(ui::picture(lives, "icons/life", {at.x, at.y, -0.1f}, 56));
    }
    page.RetryBtn = scaledGroup(board, "Retry", {0, -166}, LFAnim::retryButtonScale);
    ui::pulse(ui::button(*page.RetryBtn, "LF_Replay", "Try again", {}, ui::Tone::Go, 260));
    ui::closeButton(board, "LF_Close");
    return holder;
}

}  // namespace

void addResultPages(Object& popups, PopUpNavigator& navigator) {
    Object& pages = scaledGroup(popups, "ResultPages", {0, 0, -24}, mapToLevel);
    navigator.loadingFrndsTxt = addScoreStrip(sceneRoot());
    navigator.Levelcomplete = addLevelComplete(pages);
    navigator.levelFailPage = addLevelFail(pages);
}

}  // namespace tarnwick
