/*
 * Moves scenery without outside control, either by adding to an angle each frame or by tweens.
 * Repeating tweens either ping-pong endlessly or have a completion that starts the next leg, so
 * stopping such a tween without completing it also ends its chain.
 */
#include "presentation/decorations.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"

namespace tarnwick {
namespace {

// Within one turn, so that an angle keeps its precision however long it runs.
void turn(float& angle, float degrees) {
    // The sign is kept: steps of -2 run down to -358 and then to 0.
    angle = std::fmod(angle + degrees, 360.f);
}

Axes about(const std::string& axis, float angle) {
    if (axis == "x") return {.x = angle};
    return axis == "y" ? Axes{.y = angle} : Axes{.z = angle};
}

}  // namespace

void Rotate::onUpdate() {
    turn(object().localRotation.y, 100 * deltaTime());
}

void rotateitt::onUpdate() {
    turn(object().localRotation.z, Speed);
}

void rotateInARect::onCreate() {
    if (!poses.empty()) Moveit(timeToTake > 0 ? timeToTake : 1);
}

void rotateInARect::Moveit(float haste) {
    // Wraps the index after the last place. The list must not be empty here, which onCreate checks
    // before the first leg.
    Targ %= poses.size();
    const Vec3 target = poses[Targ]->localPosition;
    // A distance of 4 at haste 2 and 0.5 seconds a unit takes 1 second. Later legs pass a haste of
    // 1 and take 2.
    const float time = glm::distance(object().localPosition, target) / haste * speedMultiplyer;
    tween::moveLocalTo(object(), axes(target), std::max(time, deltaTime())).linear().then(*this, [this] {
        ++Targ;
        Moveit(1);
    });
}

void MOveObj::onStart() {
    if (const Object* player = findTagged("Player")) tween::moveTo(object(), axes(player->position()), 0.5f).linear();
    object().destroyAfter(2);
}

// The first angle is just the way in. With `ismoveto`, movefrom is passed twice, so the object
// spends one more movetime there before it swings to moveto.
void RopeJarAnimScript::onStart() {
    if (ismoveto)
        swing(movefrom, movefrom, moveto);
    else
        swing(-80, 80, -80);
}

// Turns to `angle`, and from there between the other two for ever.
void RopeJarAnimScript::swing(float angle, float next, float afterThat) {
    tween::rotateLocalTo(object(), about(ismoveto ? moveaxis : axis, angle), ismoveto ? movetime : time)
        .ease(Ease::InOutQuad)
        .then(*this, [=, this] { swing(next, afterThat, next); });
}

void NewLoadingAnim::AnimIt() {
    tween::stop(object());  // The pulses of an earlier showing.
    tween::scaleTo(object(), {0.3f, 0.3f}, 0.5f).delay(Delay).linear().then(*this, &NewLoadingAnim::onCompleteFun);
}

void NewLoadingAnim::onCompleteFun() {
    // Together with AnimIt2 this makes a cycle of about 1.3 seconds: 0.5 at rest, 0.5 growing and
    // 0.3 shrinking.
    tween::scaleTo(object(), {0.6f, 0.6f}, 0.5f).delay(0.5f).linear().then(*this, &NewLoadingAnim::AnimIt2);
}

void NewLoadingAnim::AnimIt2() {
    tween::scaleTo(object(), {0.3f, 0.3f}, 0.3f).linear().then(*this, &NewLoadingAnim::onCompleteFun);
}

void Mytween::onStart() {
    Object& self = object();
    // The delay is waited out once, before the first pass, and not between passes.
    const auto repeat = [this](Tween motion) { motion.delay(dealytime).linear().pingPong(); };
    if (moveNeeded) repeat(tween::moveLocalTo(self, axes(Vec2{self.localPosition} + Vec2{Xamount, Yamount}), speed));
    if (scaleNeeded) repeat(tween::scaleTo(self, axes(Vec2{self.localScale} + Vec2{Xscale, Yscale}), speed));
    if (rotateNeeded) repeat(tween::rotateLocalTo(self, {Xrotate, Yrotate, Zrotate}, speed));
}

void ArrowAnim::onStart() {
    tween::fadeTo(object(), 0, 1.5f).pingPong();
    tween::moveLocalTo(object(), {.y = 0.08f}, 1.5f).linear().pingPong();
}

void ComboCharAnim::AngleOne() {
    tween::rotateLocalTo(*Ch_Joint, {.z = -10}, 0.5f).then(*this, &ComboCharAnim::AngleTwo);
}

// The delay holds the joint at -10 for a second before it rises.
void ComboCharAnim::AngleTwo() {
    tween::rotateLocalTo(*Ch_Joint, {.z = 60}, 0.5f).delay(1);
}

}  // namespace tarnwick
