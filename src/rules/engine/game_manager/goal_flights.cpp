/*
 * Takes a piece handed to flyToGoals, dresses a copy from a fixed ring in its sprite and sends
 * that copy to the matching goal icon. In a rescue level the copy is thrown at the creature
 * instead, and a hit is taken off the health bar. Once the bar is empty the creature is freed and
 * the rescue flag is cleared, so later copies fly to the icons again. _DummyCount is the cursor of
 * the ring and also staggers the throws. The ring must be filled first, as preGameSetup does.
 */
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"
#include "rules/engine/display/arc_flight.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

constexpr float flightDepth = -10;

// A pool names each copy after its template and a serial of three characters.
std::string_view templateNameOf(const Object& look) {
    const std::string_view name = look.name;
    return BoardUtils::isPooling() ? name.substr(0, name.size() - 3) : name;
}

}  // namespace

// The ring hands out the copy used longest ago, so its old tween is stopped before it can pull
// against the new flight.
Object& GameManager::nextFlightCopy() {
    Object& copy = *_dummypieces[_DummyCount];
    _DummyCount = (_DummyCount + 1) % static_cast<int>(_dummypieces.size());
    tween::stop(copy);
    return copy;
}

// A piece is wanted when a goal icon is named after its template.
void GameManager::flyToGoals(const GamePiece& piece) {
    if (!piece.thisPiece) return;
    const Object& look = *piece.thisPiece;
    for (const Ref<Object>& icon : BoardUtils::wc->TargetRef) {
        if (!icon || icon->name != templateNameOf(look)) continue;
        // Read before nextFlightCopy moves the cursor on: cursors 0, 1 and 2 give 0, 0.12 and 0.24
        // seconds.
        const float countDelay = static_cast<float>(_DummyCount % 3) * 0.12f;
        Object& copy = nextFlightCopy();
        copy.getInChildren<SpriteRenderer>()->sprite = look.getInChildren<SpriteRenderer>()->sprite;
        copy.localScale = icon->localScale;
        copy.setPosition(look.position());
        // Set after setPosition, which would otherwise overwrite the depth.
        copy.localPosition.z = flightDepth;
        if (KovoLevelParserXML::isanimalRescueGame) {
            throwAtCreature(copy, countDelay);
            woundCreature();
        } else {
            PerabolicPath::FollowTarget(copy, MovePath::Perabolic, icon->position());
        }
    }
}

void GameManager::throwAtCreature(Object& copy, float countDelay) {
    const Vec3 target = Fox->position() + Vec3{-0.3f, 0, -92};
    tween::scaleTo(copy, {3, 3, 3}, 0.2f).ease(Ease::OutQuad);
    tween::moveTo(copy, axes(target), 0.6f).delay(countDelay).ease(Ease::Spring);
    tween::scaleTo(copy, {0, 0, 0}, 0.3f).delay(countDelay).ease(Ease::InQuad);
    audioScript->badMoveSoundFx.play();

    // woundCreature runs after this, so the health announced is the one before the present hit.
    announce(play::CreatureHit{.health = Board::foxNumhealth});
}

// The length of the health bar is what keeps the count.
void GameManager::woundCreature() {
    if (!foxHealth) {
        foxHealth = FoxThings->find("fh");
        log::debug("fox health {}", foxHealth->name);
    }
    Vec3& bar = foxHealth->localScale;
    // A bar of 0.5 becomes 0.49, which is rounded to 49 percent; the floor of 0 keeps the bar from
    // turning negative.
    bar = {std::max(bar.x - 0.01f, 0.f), 1, 1};
    Board::foxNumhealth = std::min(std::nearbyint(bar.x * 100), Board::fullFoxHealth);
    Fox_txt_health->text = std::to_string(static_cast<int>(Board::foxNumhealth)) + '%';
    if (Board::foxNumhealth > 0) return;

    tween::rotateLocalFrom(*Fox, {.y = 327}, 1.2f);
    if (auto* animator = Fox->get<Animator>()) animator->setInteger("fox_anim", 5);
    announce(play::CreatureFreed{});
    log::debug("fox rescued");
    KovoLevelParserXML::isanimalRescueGame = false;
}

void GameManager::EndTweeen(Object& obj) {
    // The tween starts at one and a half times the present scale and settles back to it. The
    // callback holds a reference, so the object must outlive the half second.
    tween::scaleFrom(obj, axes(obj.localScale * 1.5f), 0.5f).ease(Ease::OutElastic).then(*this, [&obj] {
        DeactivateObj(obj);
    });
}

void GameManager::DeactivateObj(Object& obj) {
    obj.localPosition.y = -1000;
}

}  // namespace tarnwick
