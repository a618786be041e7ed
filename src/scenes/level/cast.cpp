#include "scenes/level/cast.h"

#include <algorithm>
#include <functional>
#include <glm/common.hpp>
#include <limits>

#include "level/mascots.h"
#include "platform/render/renderer.h"
#include "presentation/character_motions.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level/level_vo.h"
#include "rules/engine/panel_rules.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/clip_writer.h"
#include "scenes/characters/rig.h"
#include "scenes/level/level_units.h"
#include "scenes/level/power_strip.h"

namespace tarnwick {
namespace {

// Before the bottom bar but behind its buttons and the board, so that not even a jump hides anything.
constexpr float castDepth = 54.5f;

// How high a character may reach, in design pixels on the stage: a little below the lowest cell of each column of
// the board above it, and on a treasure level below the arrow that hangs under that cell.
class RoomUnderBoard {
public:
    explicit RoomUnderBoard(const LevelAnchors& level)
        : gm_(*level.engine.get<GameManager>()),
          record_(KovoLevelParserXML::currentLevelVo),
          middleY_(level.engine.localPosition.y) {}

    // Over the stretch of the stage from `left` to `right`, leaving that much room below the cells.
    float ceiling(float left, float right, float clearance = 14) const {
        const float pitch = gm_.size * (gm_.boardType == BoardType::Hexagon ? hexagonColumnPitch : 1);
        float lowest = std::numeric_limits<float>::max();
        const auto above = [&](float across, float width) {
            return across + width / 2 >= left * levelPixel && across - width / 2 <= right * levelPixel;
        };
        for (int x = 0; x < record_.bwidth; ++x) {
            const float across = (static_cast<float>(x) - static_cast<float>(record_.bwidth) / 2 + 0.5f) * pitch;
            const float middle = lowestMiddle(x);
            if (above(across, pitch)) lowest = std::min(lowest, middle - gm_.size / 2);
            if (record_.treasuresCount > 0 && above(across, WinningConditions::pickupMarkerSize))
                lowest = std::min(
                    lowest, middle + WinningConditions::pickupMarkerOffset.y - WinningConditions::pickupMarkerSize / 2);
        }
        return lowest / levelPixel - clearance;
    }

private:
    // Of the column's lowest cell that is not a hole, as the engine places it.
    float lowestMiddle(int x) const {
        const int rows = record_.bheight;
        const BoardColumns* board = gm_.opening.board.get();
        int y = 0;
        if (board)
            while (y + 1 < rows && board->panels.at((rows - 1 - y) * record_.bwidth + x) == panelKind::empty) ++y;
        float middle = (static_cast<float>(y) - static_cast<float>(rows) / 2 + 0.5f) * gm_.size;
        if (gm_.boardType == BoardType::Hexagon) middle += (x % 2 == 0 ? 0.25f : -0.25f) * gm_.size;
        return middleY_ + middle;
    }

    const GameManager& gm_;
    const LevelVO& record_;
    float middleY_;
};

// The box, in the stage's design pixels, of the pictures that the object shows below it.
Bounds figureBox(const Object& object, const Object& stage) {
    Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    const std::function<void(const Object&)> visit = [&](const Object& part) {
        if (!part.isShown() || part.opacity == 0) return;
        if (const auto* look = part.get<Renderer>()) {
            const Bounds area = look->bounds();
            for (const Vec2 corner : {area.min(), area.max()}) {
                const Vec2 onStage = Vec2(stage.toLocal({corner, 0})) / stage.unitsPerPixel();
                least = glm::min(least, onStage);
                most = glm::max(most, onStage);
            }
        }
        for (const auto& child : part.ownedChildren()) visit(*child);
    };
    visit(object);
    return {(least + most) / 2.f, most - least};
}

// Shrinks a character about its feet as far as it must to stay under the board above it. Narrowed, it may stand
// under less of the board. Its clips sway it a little to either side.
void standUnder(Object& character, const Object& stage, const RoomUnderBoard& room) {
    constexpr float step = 0.02f, sway = 10;
    const Bounds box = figureBox(character, stage);
    const Vec2 feet = Vec2(stage.toLocal(character.position())) / stage.unitsPerPixel();
    float scale = 1;
    const auto at = [&](float x) { return feet.x + (x - feet.x) * scale; };
    while (scale > step &&
           feet.y + (box.max().y - feet.y) * scale > room.ceiling(at(box.min().x) - sway, at(box.max().x) + sway))
        scale -= step;
    character.setScale(character.localScale.x * scale);
}

void addMascot(Object& stage, const RoomUnderBoard& room) {
    standUnder(addMonkey(stage, {-176, -386, castDepth}, 112), stage, room);
}

void addPets(Object& stage, const RoomUnderBoard& room) {
    Object& group = ui::group(stage, "Pets", {0, -371, castDepth});
    auto& pets = group.add<PetAnimation>();
    Object& frog = addFrog(group, {118, 0}, 42);
    Object& chick = addChick(group, {228, 0}, 42);
    for (Object* pet : {&frog, &chick}) standUnder(*pet, stage, room);
    pets.Pet_One = frog.get<Animator>();
    pets.Pet_Two = chick.get<Animator>();
}

// The engine shortens "fh" from its right end.
Label& addHealthBar(Object& guard, ui::Place at) {
    constexpr float width = 168;
    Object& track = ui::panel(guard, "ui/bar_track", {width + 8, 26}, at);
    Object& health = ui::group(track, "fh", {-width / 2, 0});
    health.localScale.x = Board::fullFoxHealth / 100;
    ui::panel(health, "ui/bar_fill", {width, 18}, {width / 2, 0});
    return ui::label(track, std::to_string(static_cast<int>(Board::fullFoxHealth)) + "%", {}, ui::outlined(20));
}

// He stands beside the move counter. His health takes the place of the score target, or hangs below him if that is
// shown.
void addGuard(const LevelAnchors& level) {
    constexpr float height = 88;
    GameManager& gm = *level.engine.get<GameManager>();
    Object& guard = ui::group(level.stage, "Guard", {0, 0, 2});
    gm.FoxThings = guard;
    gm.Fox_txt_health = addHealthBar(guard, {166, KovoLevelParserXML::currentLevelVo.score > 0 ? 288.f : 446.f});
    // Fruit is thrown at this object, so it is at his middle.
    gm.Fox = ui::group(guard, "Target", {224, 340});
    addGuardBear(*gm.Fox, {0, -height / 2}, height);
}

// The bubble pops up from this size, past its full size for a moment.
constexpr float bubbleFrom = 0.6f;
constexpr float bubblePeak = 1 + 0.1f * (1 - bubbleFrom);

// Her bubble stands just clear of the power buttons' rims, beside her, at its full size where the board leaves room
// for it, even at the top of its pop. Where it does not, the bubble moves a little away from her if that gives it more
// room, and shrinks as far as it must.
void placeBubble(Object& bubble, const Object& stage, const RoomUnderBoard& room) {
    // Nearer the board than a character may come, but still clear of its frame.
    constexpr float step = 0.02f, clearance = 3, underBoard = 8, mostShift = 24, shiftStep = 4;
    bubble.opacity = 1;
    const Bounds box = figureBox(bubble, stage);
    bubble.opacity = 0;
    const Vec2 half = box.size / 2.f;
    const float bottom = powerButtonsTop + clearance;
    const auto centre = [&](float shift, float scale) { return Vec2{box.min().x + shift, bottom} + half * scale; };
    const auto largest = [&](float shift) {
        float scale = 1;
        for (;; scale -= step) {
            const Vec2 middle = centre(shift, scale), reach = half * scale * bubblePeak;
            if (scale <= step || middle.y + reach.y <= room.ceiling(middle.x - reach.x, middle.x + reach.x, underBoard))
                return scale;
        }
    };
    float shift = 0, scale = largest(0);
    for (float further = shiftStep; further <= mostShift && scale < 1; further += shiftStep)
        if (const float there = largest(further); there > scale + step / 2) shift = further, scale = there;
    const float depth = stage.toLocal(bubble.position()).z;
    bubble.setPosition(stage.toWorld({centre(shift, scale) * stage.unitsPerPixel(), depth}));
    bubble.setScale(bubble.localScale.x * scale);
}

// On a rescue level the monkey leaves, and the chick that the bear keeps from home takes his place. She calls for
// help, and rests for a while before she calls again.
void addCaptive(Object& stage, const RoomUnderBoard& room) {
    using enum Channel;
    Object& captive = ui::group(stage, "Captive", {-180, -382, castDepth});
    Object& body = addPart(addFigure(captive, 58), "chick");
    Object& eyes = addPart(body, "chick_eyes", {0, 114});
    const Pair wings = addPair(body, "chick_wing", {62, 84});
    Object& bubble = ui::picture(captive, "ui/bubble", {66, 40, -45}, 92);
    bubble.get<SpriteRenderer>()->flipX = true;
    ui::label(bubble, "Help!", {0, 5}, ui::body(23));
    bubble.opacity = 0;
    standUnder(captive, stage, room);
    placeBubble(bubble, stage, room);

    auto& rest = captive.add<RescueObject>();
    captive.add<Animator>().addState(ClipWriter("CallForHelp", 2.4f)
                                         .keys(bubble, Opacity, {{0.1f, 0}, {0.3f, 1}, {1.9f, 1}, {2.3f, 0}})
                                         .keys(bubble, Scale, {{0.1f, bubbleFrom}, {0.35f, 1, Ease::OutBack}})
                                         .hop(body, 60, 2, {0.2f, 1.6f})
                                         .swing(wings, 30, 105, 6, {0.2f, 1.6f})
                                         .blink(eyes, 2)
                                         .atEnd([&rest] { rest.RescueEnd(); }));
}

}  // namespace

void addCast(const LevelAnchors& level) {
    const RoomUnderBoard room(level);
    addMascot(level.stage, room);
    addPets(level.stage, room);
    if (!KovoLevelParserXML::isanimalRescueGame) return;
    addGuard(level);
    addCaptive(level.stage, room);
}

}  // namespace tarnwick
