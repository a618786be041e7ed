/*
 * Builds the wooden panel at the top of the level and gives its changing parts to the
 * WinningConditions, the VisualManager and the bar. Those must exist on the engine, or be added
 * here, before their fields are filled. Three small components then follow the state every frame:
 * one ticks off finished goals, one lets the score fill glide, and one fits the goal card to the
 * number of active slots. The card also keeps clear of the counter, whose place both share through
 * one function.
 */
#include <algorithm>
#include <cmath>

#include "presentation/button_anims.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/level/level_units.h"
#include "scenes/level/referee_displays.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {
namespace {

constexpr float panelDepth = 5;
constexpr float counterWidth = 128;

// The guard bear takes the right end of the panel, where the counter otherwise stands.
float counterX() {
    // The flag has to be settled before the panel is built, since the counter is placed once,
    // while the card asks again whenever it is refitted.
    return KovoLevelParserXML::isanimalRescueGame ? 112 * levelPixel : 6.7f;
}
constexpr float barWidth = 440;
constexpr Color navy = rgb(0x173f8f);
constexpr Color paleGold = rgb(0xfff08a);

// Ticks a goal off once its counter has run down.
class GoalTick : public Component {
public:
    GoalTick(Label& count, Object& tick) : count_(count), tick_(tick) {}

private:
    // Only the first character is read: "0" shows the tick, while "10" and an empty text do not.
    // Counts must be written without leading zeros, or "05" would tick too.
    void onUpdate() override { tick_->setActive(count_->text.starts_with('0')); }

    Ref<Label> count_;
    Ref<Object> tick_;
};

void buildGoalCount(Object& count) {
    Label& number = ui::label(count, "", {0, -7}, ui::outlined(31));
    Object& tick = ui::picture(count, "ui/tick", {14, 14, -0.1f}, 38);
    tick.add<ui::PopIn>();
    // A ring that bursts from the tick as it lands.
    Object& ring = ui::picture(tick, "effects/ring", {0, 0, 0.05f}, 84);
    ring.get<SpriteRenderer>()->color = paleGold;
    ring.add<ScaleOnEnable>();
    tick.setActive(false);
    count.add<GoalTick>(number, tick);
}

// Draws the bar's fill with round ends, gliding after the fill object's scale instead of jumping with it.
class GlidingFill : public Component {
public:
    // The full size is taken from the renderer as it is now, so the renderer must already have a
    // size, and it must be that of a full bar.
    GlidingFill(Object& measure, SpriteRenderer& look) : measure_(measure), look_(look), full_(*look.size) {}

private:
    void onUpdate() override {
        // Each update covers 15 percent of what is left. From empty to full the fill shows 0.15,
        // then 0.2775, and so on, so the glide depends on the frame rate.
        shown_ = std::lerp(shown_, measure_.localScale.x / bar::fullFill, 0.15f);
        // The width never drops below the height, which leaves room for the round ends. Moving the
        // middle by half the missing width holds the left end still: at half full, 220 of 440
        // pixels, the middle goes to -110 and the left end stays at -220.
        const float width = std::max(full_.y, shown_ * full_.x);
        look_.size = Vec2{width, full_.y};
        look_.object().localPosition.x = (width - full_.x) / 2;
        // At zero the shortest fill would still show as a dot, so it fades out below a share of
        // 0.005.
        look_.object().opacity = std::min(1.f, shown_ * 200);
    }

    Object& measure_;
    SpriteRenderer& look_;
    Vec2 full_;
    float shown_ = 0;
};

void addScoreBar(Object& panel) {
    Object& holder = ui::group(panel, "ScoreBar", {0, 260});
    auto& scoreBar = holder.add<bar>();
    ui::panel(holder, "ui/bar_track", {barWidth + 8, 28});
    Object& fill = ui::panel(holder, "ui/bar_fill", {barWidth, 20});
    // The measure is an empty group that draws nothing. Only its horizontal scale matters, and the
    // fill follows it.
    fill.add<GlidingFill>(ui::group(holder, "Barscale"), *fill.get<SpriteRenderer>());

    for (std::size_t star = 0; star < bar::starFills.size(); ++star) {
        // The slot stands where the fill's right end will be when that star is earned. A star at
        // three quarters of the full fill lands at 440 * (0.75 - 0.5) = 110 pixels.
        Object& slot = ui::group(holder, "StarSlot", {barWidth * (bar::starFills[star] / bar::fullFill - 0.5f), 2});
        ui::picture(slot, "ui/star_empty", {}, 42);
        scoreBar.starposi[star] = slot;
        scoreBar.litStars[star] = ui::picture(slot, "ui/star", {0, 0, -0.1f}, 48);
        scoreBar.litStars[star]->setScale(0);
        scoreBar.Stars[star] = ui::picture(holder, "ui/star", {0, -130, -15}, 32);
        scoreBar.Stars[star]->setScale(0);
    }
    Object& ring = ui::picture(holder, "effects/ring", {}, 26);
    ring.get<SpriteRenderer>()->color = paleGold;
    scoreBar.YellowCircle = ring;
}

void addScores(Object& panel, VisualManager& visuals) {
    TextStyle style = ui::outlined(30, ui::ink, paleGold);
    style.maxWidth = 130;
    visuals.scoreTxtObject = ui::label(panel, "0", {0, 446}, style);

    Object& target = ui::group(panel, "TargetBoard", {166, 446});
    ui::panel(target, "ui/pill", {176, 36});
    visuals.TargetBoard = target;
    ui::label(target, "Target", {-42, 1}, {.size = 19, .fill = rgb(0xd9c8ff)});
    visuals.TargetTxtObject = ui::label(target, "", {34, 1}, {.size = 23, .maxWidth = 80});
}

// The card takes the width of the goals that the referee has set out on it, or all of it for the score's line. It
// keeps its middle, unless that would bring its right end within reach of the counter.
class FittedCard : public Component {
public:
    FittedCard(SpriteRenderer& look, float slotWidth) : look_(look), slotWidth_(slotWidth), full_(*look.size) {}

private:
    void onUpdate() override {
        const WinningConditions& referee = *WinningConditions::obj;
        const auto shown = std::ranges::count_if(referee.CollectObjBoards,
                                                 [](const Ref<Object>& slot) { return slot && slot->activeSelf(); });
        // The layout is redone only when the number of active slots changes. The count starts at
        // -1, which no real count equals, so the first update always does it, even with no slots.
        if (shown == shown_) return;
        shown_ = shown;
        const float pixel = object().unitsPerPixel(), margin = 30 * pixel, narrowest = 112 * pixel;
        const float width = shown == 0 ? full_.x : std::max(narrowest, slotWidth_ * static_cast<float>(shown) + margin);
        look_->size = Vec2{std::min(width, full_.x), full_.y};
        // The card's right end has to stay 6 pixels short of the counter's left edge. With the
        // counter at 112 pixels that limit is 112 - 70 = 42, so a full card of 340 pixels moves
        // its middle from -88 to -128.
        const float rightmost = counterX() - (counterWidth / 2 + 6) * pixel;
        object().localPosition.x = std::min(centre_, rightmost - look_->size->x / 2);
    }

    // The middle is remembered before any refit moves the card. Each refit starts from it, so
    // shifts do not add up and a narrower card returns to its place.
    void onStart() override { centre_ = object().localPosition.x; }

    Ref<SpriteRenderer> look_;
    float slotWidth_;
    Vec2 full_;
    float centre_ = 0;
    std::ptrdiff_t shown_ = -1;
};

void addGoalPanel(Object& panel, WinningConditions& referee) {
    constexpr float shrink = 0.84f;
    constexpr float slotPitch = 3.3f;
    Object& card = ui::panel(panel, "ui/card", {340, 116}, {-88, 359});
    card.add<FittedCard>(*card.get<SpriteRenderer>(), slotPitch * shrink);

    // The group sits high because its slots hang below their markers: 80 - 93 * 0.84 puts the
    // insets about 2 pixels above the card's middle.
    Object& goals = ui::group(card, "CollectGamePanel", {0, 80, -0.5f});
    goals.setScale(shrink);
    referee.placeholderPanel = goals;
    // The markers go to the referee from left to right, with the third in the middle.
    for (int slot = -2; slot <= 2; ++slot) {
        Object& marker = ui::group(goals, "GoalSlot", ui::units(slotPitch * static_cast<float>(slot), 0, 0.2f));
        ui::panel(marker, "ui/inset", {72, 108}, {0, -93});
        referee.CollectObjBoards.emplace_back(marker);
    }
    referee.textHolder = {"GoalCount", buildGoalCount};

    Object& scoreGoal = ui::group(card, "ScoreGoal");
    ui::picture(scoreGoal, "icons/trophy", {-100, 2}, 78);
    ui::label(scoreGoal, "Reach a score of", {42, 27}, ui::body(23));
    TextStyle style = ui::outlined(46, ui::ink, paleGold);
    style.maxWidth = 190;
    referee.scoreGoalText = ui::label(scoreGoal, "", {42, -14}, style);
}

// Gives the label of the number; its parent is the whole counter.
Label& addLimitCounter(Object& panel, const std::string& unit) {
    Object& counter = ui::picture(panel, "ui/counter", ui::units(counterX(), 15.45f), 128);
    counter.name = unit + "Counter";
    ui::label(counter, unit, {0, -27}, ui::outlined(18, navy));
    TextStyle style = ui::outlined(50, navy);
    style.maxWidth = 82;
    return ui::label(counter, "", {0, 10}, style);
}

}  // namespace

void addTopPanel(const LevelAnchors& level) {
    auto& referee = *level.engine.get<WinningConditions>();
    Object& panel = ui::group(level.stage, "TopPanel", {0, 0, panelDepth});
    // A tall screen shows the top of the board, and the straps that it hangs by.
    for (const float x : {-190.f, 190.f}) ui::panel(panel, "ui/wood_bar", {54, 220}, {x, 570});
    ui::panel(panel, "ui/wood_bar", {580, 212}, {0, 388});
    // No reference to this empty label is kept here, so its name is what identifies it.
    ui::label(panel, "", {-176, 446}, ui::outlined(30)).object().name = "LevelNumber";
    addScores(panel, *level.engine.get<VisualManager>());
    addGoalPanel(panel, referee);
    addScoreBar(panel);

    // Both counters are built on the same spot and would cover each other if shown together. The
    // referee therefore gets each text and also its whole counter. The latter is found as the
    // text's parent, so the text must stay a direct child of the counter's picture.
    referee.movesText = addLimitCounter(panel, "Moves");
    referee.movesLabel2 = referee.movesText->object().parent();
    referee.timeText = addLimitCounter(panel, "Time");
    referee.timeLabel = referee.timeText->object().parent();
}

}  // namespace tarnwick
