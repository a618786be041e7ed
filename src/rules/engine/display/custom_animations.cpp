/*
 * Turns a request for an effect at a cell into a copy of a template at the right place. doAnim
 * picks the template and the position, and play makes the copy, from the shared pool when pooling
 * is on and as a new object otherwise. A copy ends after the delay given to play or through a
 * component of its own such as Lifespan. The flying key goes round play: it is never pooled and is
 * destroyed on a fixed timer.
 */
#include "rules/engine/display/custom_animations.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/particles.h"
#include "platform/reuse/pool.h"
#include "platform/tween/tween.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/arc_flight.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {
namespace {

Pool& effectPool() {
    return Pool::named(BoardUtils::particlePoolName);
}

// How long until the last particle of the object and its descendants has gone.
float particleTime(const Object& object) {
    // Takes the longest spray, not the sum: lifetime 1 and duration 2 on the parent with 0.5 and 4
    // on a child give 4.5. Without any particle system the result is 0.
    float longest = 0;
    for (const auto& component : object.components())
        if (const auto* spray = dynamic_cast<const ParticleSystem*>(component.get()))
            longest = std::max(longest, spray->startLifetime() + spray->duration());
    for (const auto& child : object.ownedChildren()) longest = std::max(longest, particleTime(*child));
    return longest;
}

}  // namespace

CustomAnimations* CustomAnimations::Instance() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!_instance) _instance = findComponent<CustomAnimations>();
    return _instance.get();
}

void CustomAnimations::onCreate() {
    _instance = this;
    gm = object().get<BoardState>();
}

void CustomAnimations::doAnim(animType type, Cell arrayRef, int slotNum) {
    using enum animType;
    const Vec3 cell = gm->getBoardPosition(arrayRef);
    // A row's effect keeps the cell's height but sits at x 0, and a column's sits at y 0, so where
    // along the line the special stood makes no difference.
    const Vec3 row{0, cell.y, cell.z};
    const Vec3 column{cell.x, 0, cell.z};
    switch (type) {
        case GLOBALDESTROY:
            // The default slotNum of -1 fails this test, so a burst asked for without a colour
            // shows nothing.
            if (slotNum >= 0 && slotNum < std::ssize(PieceDestroyEffects)) play(PieceDestroyEffects[slotNum], cell, 1);
            break;
        case NOMOREMOVES:
            play(noMoreMoves, object().position());
            start(ShuffleAnimation::Instance().PlayAnim());
            break;
        case ARROWH: play(horizontalAnim, row); break;
        case ARROWV: play(verticalAnim, column); break;
        case ARROWVH:
            // Both templates or neither: half a cross is not shown.
            if (!horizontalAnim || !verticalAnim) break;
            play(verticalAnim, column);
            play(horizontalAnim, row);
            break;
        case ARROWTX: playWideCross(arrayRef); break;
        case STAR: play(starAnim, cell); break;
        case RAINBOW: play(rainbowAnim, cell); break;
        case BOMB: play(bombAnim, cell); break;
        case ARROWTRBL: play(TRBLAnim, cell); break;
        case ARROWTLBR: play(TLBRAnim, cell); break;
        case ROCKHIT: play(rockAnim, cell, 2); break;
        case LOCKHIT: play(lockAnim, cell, 2); break;
        case ICEHIT: play(iceAnim, cell, 2); break;
        case SHADEHIT: play(shadedAnim, cell, 2); break;
        case CONVERTSPEC: play(convertingAnim, cell, 3); break;
        case TREASURECOLLECTED: play(treasureCollectedAnim, cell, 3); break;
        case FINDKEY: flyKeyToGoal(cell); break;
    }
}

// Effects hang on the engine object, so that they shrink with the board on a narrow screen.
void CustomAnimations::play(const Template& effect, Vec3 position, std::optional<float> returnAfter) {
    if (!effect) return;
    // Without pooling returnAfter goes unused, and the copy lasts until something else, such as
    // its own Lifespan, destroys it.
    if (!BoardUtils::isPooling()) {
        instantiate(effect, position, &object());
        return;
    }
    Object& copy = effectPool().spawn(effect, position, &object());
    if (returnAfter) DeSpawn(copy, *returnAfter);
}

void CustomAnimations::playWideCross(Cell centre) {
    if (!horizontalAnim || !verticalAnim) return;
    const auto [x, y] = centre;
    // Columns and rows through the centre and its direct neighbours: six effects in the open, but
    // four at corner (0, 0), where step -1 leaves the board both ways. Unlike the single arrows,
    // each effect sits on its own cell.
    for (int step = -1; step <= 1; ++step) {
        if (gm->board.contains({x + step, y})) play(verticalAnim, gm->getBoardPosition({x + step, y}), 3);
        if (gm->board.contains({x, y + step})) play(horizontalAnim, gm->getBoardPosition({x, y + step}), 3);
    }
}

void CustomAnimations::flyKeyToGoal(Vec3 from) {
    log::debug("A key was found");
    const LevelGoals& referee = *BoardUtils::wc;
    if (!FindKeyAnim || referee.KeyTargetRef >= std::ssize(referee.TargetRef)) return;
    const Ref<Object> icon = referee.TargetRef[referee.KeyTargetRef];
    if (!icon) return;

    // The key shares the icon's parent instead of hanging on the engine object as the other
    // effects do.
    Object& key = instantiate(FindKeyAnim, from, icon->parent());
    key.localScale *= 1.5f;
    PerabolicPath::FollowTarget(key, MovePath::Perabolic, icon->position(), 1);
    key.destroyAfter(2.5f);
}

Routine CustomAnimations::HandAnimSwitchFree(Vec3 from, Vec3 to) {
    if (!HandPower) co_return;
    const Vec3 rest = HandPower->position();
    // Only x and y come from the caller; the hand keeps its own depth.
    HandPower->setPosition({from.x, from.y, rest.z});
    tween::moveTo(*HandPower, axes(Vec2(to)), 0.5f);
    // The wait outlasts the slide of 0.5 seconds, so the tween is no longer moving the hand when
    // it is put back.
    co_await seconds(0.55f);
    HandPower->setPosition(rest);
}

void CustomAnimations::DeSpawn(Object& transformParticle, float waitTime) {
    effectPool().despawnAfter(transformParticle, waitTime);
}

void Lifespan::onEnable() {
    // Measured at every enable, because a pooled copy is used again and needs a new end each time.
    const float time = particleTime(object());
    if (BoardUtils::isPooling())
        effectPool().despawnAfter(object(), time);
    else
        object().destroyAfter(time);
}

}  // namespace tarnwick
