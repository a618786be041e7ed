/*
 * Keeps idle interface parts moving by chaining tweens with timed waits. ButtonAnims records a
 * resting pose on creation, plays a motion out and back, and schedules its next cycle as a new
 * routine. Tweens pulses between a stored scale and a changed one, where the end of the growing
 * tween calls the shrinking one. ScaleOnEnable plays one fixed sequence whenever its object is
 * enabled.
 */
#include "presentation/button_anims.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/random.h"
#include "platform/tween/tween.h"

namespace tarnwick {
namespace {

constexpr float pauseBetweenHalves = 0.05f;

}  // namespace

void ButtonAnims::onCreate() {
    if (!TargetObj) TargetObj = object();
    // With RotateEulerAngles on, -10 is stored as 350, and the target is set to 350 too, so an
    // Amount of 20 turns it from 350 to 370.
    const float angle = TargetObj->localRotation.z;
    // The second form is the z of the rotation's quaternion.
    rotateZ = RotateEulerAngles ? glm::mod(angle, 360.f) : std::sin(glm::radians(angle) / 2);
    // Tweens do not wrap angles, so the part would otherwise spin a whole turn on its way to the same pose.
    if (RotateEulerAngles) TargetObj->localRotation.z = rotateZ;
    posY = TargetObj->localPosition.y;
    scaleOfObj = TargetObj->localScale;
    if (IsDefault) start(StartAnim(defaultWaitTime));
}

Routine ButtonAnims::StartAnim(float waitTime) {
    co_await seconds(waitTime);
    // Reading the flag clears it, so one StopAnim ends one pending chain of cycles. A cycle past
    // this point still plays its return half.
    if (std::exchange(shouldStopAnim, false)) co_return;

    AnimType motion = TargetAnim;
    if (motion == AnimType::LEFTRIGHTORUPDOWN) motion = randomInt(0, 2) == 0 ? AnimType::UPDOWN : AnimType::LEFTRIGHT;

    float untilStill = TargetTime / 2;
    if (motion == AnimType::BOUNCE) {
        tween::punchPosition(*TargetObj, {0, Amount, 0}, TargetTime);
    } else if (motion == AnimType::POPUPEFFECT) {
        const Vec2 stretched = Vec2{object().localScale} * Vec2{1 - Amount, 1 + Amount};
        tween::scaleFrom(object(), axes(stretched), TargetTime).ease(Ease::OutElastic);
        untilStill = TargetTime;
    } else {
        playHalf(motion, true);
        // The outward tween must have ended before the return starts, because LEFTRIGHT steps back
        // from wherever the target then is. With a TargetTime of 1 the halves start at 0 and 0.55.
        co_await seconds(TargetTime / 2 + pauseBetweenHalves);
        playHalf(motion, false);
    }

    if (SingleShot) co_return;
    const float pause = LoopAtRandom ? randomFloat(WaitTimeToLoop, 10 * WaitTimeToLoop) : WaitTimeToLoop;
    // With a TargetTime of 1 and a WaitTimeToLoop of 2, two halves start their next cycle 0.5 + 2
    // after the return half began.
    start(StartAnim(untilStill + pause));
}

void ButtonAnims::playHalf(AnimType motion, bool outward) {
    Object& target = *TargetObj;
    const float time = TargetTime / 2;
    const float offset = outward ? Amount : 0;
    if (motion == AnimType::ZOOMINOUT) {
        // A target that was created at no size has grown to its real one since.
        if (glm::dot(scaleOfObj, scaleOfObj) < 1e-10f) scaleOfObj = target.localScale;
        tween::scaleTo(target, axes(scaleOfObj * (1 - offset)), time).linear();
    } else if (motion == AnimType::UPDOWN) {
        tween::moveLocalTo(target, {.y = posY + offset}, time).linear();
    } else if (motion == AnimType::LEFTRIGHT) {
        tween::moveLocalTo(target, {.x = target.localPosition.x + (outward ? Amount : -Amount)}, time).linear();
    } else {
        tween::rotateLocalTo(target, {.z = rotateZ + offset}, time).linear();
    }
}

void ButtonAnims::StopAnim() {
    tween::stop(object());
    shouldStopAnim = true;
}

void Tweens::onStart() {
    ScaleValue = object().localScale;
    if (IsDefault) start(StartAnim(DefaultWaitTime));
}

Routine Tweens::StartAnim(float t) {
    co_await seconds(t);
    // Read again because the scale may have changed during the wait. Pulses start from this stored
    // value, so they do not add up.
    ScaleValue = object().localScale;
    ChangeAmount = std::clamp(ChangeAmount, 0.f, 1.f);
    ScaleIncreaseButton();
    const float interval = TotalTime * 2 + WaitAtLoop;
    if (LoopOn) every(interval, interval, &Tweens::ScaleIncreaseButton);
}

void Tweens::ScaleIncreaseButton() {
    Vec2 change{ChangeAmount};
    if (ScaleEffectType == EffectType::HEARTBEAT) {
        tween::punchScale(object(), change, TotalTime * 2);
        return;
    }
    // For a ChangeAmount of 0.1, XYINVERSE gives 1.1 by 0.9, JELLYEFFECT 0.9 by 1.1 and
    // XYPROPORTION 1.1 both ways.
    if (ScaleEffectType == EffectType::XYINVERSE) change.y = -change.y;
    if (ScaleEffectType == EffectType::JELLYEFFECT) change.x = -change.x;
    tween::scaleTo(object(), axes(Vec2{ScaleValue} * (1.f + change)), TotalTime)
        .linear()
        .then(*this, &Tweens::ScaleDecreaseButton);
}

void Tweens::ScaleDecreaseButton() {
    tween::scaleTo(object(), axes(ScaleValue), TotalTime).linear();
}

void Tweens::StopAnim() {
    cancelCalls();
    tween::stop(object());
}

void ScaleOnEnable::onEnable() {
    tween::scaleFrom(object(), axes(Vec3{0}), 0.25f).linear();
    tween::fadeTo(object(), 1, 0.25f).linear();
    // The delay equals the length of the fade-in, so this takes over at full opacity and the
    // object is gone after 0.35 seconds.
    tween::fadeTo(object(), 0, 0.1f).delay(0.25f).linear();
}

}  // namespace tarnwick
