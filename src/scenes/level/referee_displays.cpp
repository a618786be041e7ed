/*
 * Builds the goal card shown as a level opens, the templates for pickup arrows and bonus sparks,
 * and the celebration. Each public function looks up the WinningConditions on the level's engine,
 * which must be there already, then builds objects on the stage and leaves the referee references
 * or templates to them. The celebration differs: its parts go to the VelmoEffect on its own
 * holder.
 */
#include "scenes/level/referee_displays.h"

#include <cmath>
#include <numbers>

#include "platform/render/particles.h"
#include "presentation/celebration.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

Emission confetti() {
    return {.sprites = {Sprite("effects/confetti"), Sprite("effects/streamer"), Sprite("effects/sparkle")},
            .colors = {rgb(0xff5d8f), rgb(0xffd93d), rgb(0x6cc8ff), rgb(0x8be04e), rgb(0xc77dff)},
            .burst = 90,
            .lifetime = {1, 1.5f},
            .size = {14, 28},
            .speed = {350, 900},
            .area = {200, 60},
            .gravity = 420,
            .drag = 2.2f,
            .spin = {-400, 400}};
}

void addCelebration(Object& stage) {
    constexpr int gems = 12;
    constexpr int colours = 6;
    Object& holder = ui::group(stage, "Celebration", {0, -20, -21});
    auto& celebration = holder.add<VelmoEffect>();
    celebration.Speed = 0.8f;
    celebration.EffectWheel = ui::picture(holder, "effects/celebration_rays", {0, 0, 0.6f}, 720);
    ui::tint(*celebration.EffectWheel, "Dusk", 0.1f, 0.6f, false);
    celebration.ParticlesVelmo = ui::group(holder, "Confetti", {0, 0, 0.4f});
    celebration.ParticlesVelmo->add<ParticleSystem>(confetti());

    Object& ring = ui::group(holder, "Gems", {0, 0, 0.2f});
    // Twelve gems stand 30 degrees apart on an ellipse, and the half step keeps them off its axes:
    // gem 0 lies at 15 degrees, about (220, 53). With six colours, gem 0 and gem 6 match and face
    // each other across the ring.
    for (int gem = 0; gem < gems; ++gem) {
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(gem) + 0.5f) / gems;
        Object& fruit = ui::picture(ring, "pieces/fruit_" + std::to_string(gem % colours),
                                    {228 * std::cos(angle), 205 * std::sin(angle)}, 72);
        fruit.setActive(false);
        celebration.Gems.emplace_back(fruit);
    }
    celebration.Popup = ui::picture(holder, "effects/celebration_lettering", {}, 420);
    // These parts start hidden, as the gems do, while the holder itself stays active. The dusk
    // tint is a child of the wheel and so hides and shows with it.
    for (const auto& part : {celebration.EffectWheel, celebration.ParticlesVelmo, celebration.Popup})
        part->setActive(false);
}

}  // namespace

void addTargetPopup(const LevelAnchors& level) {
    auto& referee = *level.engine.get<WinningConditions>();
    referee.TargetTint = ui::tint(level.stage, "TargetTint", -20);

    // The holder comes to rest a little right of the middle; what it holds is set back by as much.
    Object& holder = ui::group(level.stage, "TargetPopup", ui::units(50, 2.5f, -21));
    Object& content = ui::group(holder, "TargetContent", ui::units(-2.25f, 0));
    Object& card = ui::popup(content, "TargetCard", "Your goal", {500, 350}, {0, -45});
    referee.HintTargetHolder = holder;
    referee.collectTargetTxt = ui::label(card, "", {0, 70}, {.size = 29, .fill = ui::ink, .maxWidth = 420});
    Object& patch = ui::panel(card, "ui/inset", {424, 144}, {0, -58});
    referee.scoreGoalPicture = ui::picture(patch, "icons/trophy", {}, 116);
    referee.targetholderChild = ui::group(patch, "Targets", {0, 102});
    referee.targetholderChild->setScale(1.18f);
    // No count is made here. The referee gets a name and a builder, and the builder puts an empty
    // outlined label into the object that it is handed.
    referee.textHolder2 = {"TargetCount", [](Object& count) { ui::label(count, "", {}, ui::outlined(29)); }};
}

void addRefereeEffects(const LevelAnchors& level) {
    auto& referee = *level.engine.get<WinningConditions>();
    referee.TreasureArrowHolder = ui::group(level.stage, "PickupArrows");
    referee.TreassurePickUp = {"PickupArrow", [](Object& arrow) { ui::picture(arrow, "panels/pickup_arrow"); }};
    referee.splPieceConvertObj = {"BonusSpark", [](Object& spark) { ui::picture(spark, "effects/orb", {}, 72); }};
    addCelebration(level.stage);
}

}  // namespace tarnwick
