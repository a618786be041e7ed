#include "scenes/level/cast.h"

#include <algorithm>

#include "level/mascots.h"
#include "presentation/character_motions.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/clip_writer.h"
#include "scenes/characters/rig.h"
#include "scenes/level/level_units.h"

namespace tarnwick {
namespace {

// Before the bottom bar but behind its buttons and the board, so that not even a jump hides anything.
constexpr float castDepth = 54.5f;

// As tall as the room under the board allows.
void addMascot(const LevelAnchors& level) {
    constexpr float feet = -386;
    constexpr float clearance = 14;
    const auto rows = static_cast<float>(KovoLevelParserXML::currentLevelVo.bheight);
    const float boardBottom = level.engine.localPosition.y - rows * level.engine.get<GameManager>()->size / 2;
    addMonkey(level.stage, {-176, feet, castDepth}, std::min(boardBottom / levelPixel - clearance - feet, 112.f));
}

void addPets(Object& stage) {
    Object& group = ui::group(stage, "Pets", {0, -371, castDepth});
    auto& pets = group.add<PetAnimation>();
    pets.Pet_One = addFrog(group, {118, 0}, 42).get<Animator>();
    pets.Pet_Two = addChick(group, {228, 0}, 42).get<Animator>();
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

// On a rescue level the monkey leaves, and the chick that the bear keeps from home takes his place. She calls for
// help, and rests for a while before she calls again.
void addCaptive(Object& stage) {
    using enum Channel;
    Object& captive = ui::group(stage, "Captive", {-180, -382, castDepth});
    Object& body = addPart(addFigure(captive, 58), "chick");
    Object& eyes = addPart(body, "chick_eyes", {0, 114});
    const Pair wings = addPair(body, "chick_wing", {62, 84});
    Object& bubble = ui::picture(captive, "ui/bubble", {66, 40, -45}, 92);
    bubble.get<SpriteRenderer>()->flipX = true;
    ui::label(bubble, "Help!", {0, 5}, ui::body(23));
    bubble.opacity = 0;

    auto& rest = captive.add<RescueObject>();
    captive.add<Animator>().addState(ClipWriter("CallForHelp", 2.4f)
                                         .keys(bubble, Opacity, {{0.1f, 0}, {0.3f, 1}, {1.9f, 1}, {2.3f, 0}})
                                         .keys(bubble, Scale, {{0.1f, 0.6f}, {0.35f, 1, Ease::OutBack}})
                                         .hop(body, 60, 2, {0.2f, 1.6f})
                                         .swing(wings, 30, 105, 6, {0.2f, 1.6f})
                                         .blink(eyes, 2)
                                         .atEnd([&rest] { rest.RescueEnd(); }));
}

}  // namespace

void addCast(const LevelAnchors& level) {
    addMascot(level);
    addPets(level.stage);
    if (!KovoLevelParserXML::isanimalRescueGame) return;
    addGuard(level);
    addCaptive(level.stage);
}

}  // namespace tarnwick
