#include "scenes/level/cast.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/game_manager.h"
#include "engine/level/level_parser.h"
#include "presentation/characters.h"
#include "scenes/characters/characters.h"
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
    gm.Fox = ui::group(guard, "Target", {233, 340});
    addGuardBear(*gm.Fox, {0, -height / 2}, height);
}

}  // namespace

void addCast(const LevelAnchors& level) {
    addMascot(level);
    addPets(level.stage);
    if (KovoLevelParserXML::isanimalRescueGame) addGuard(level);
}

}  // namespace tarnwick
