/*
 * Plays the win celebration as one timed routine, while the per-frame update turns the wheel as
 * long as `shouldRotate` is set. Objects get their "from" tween before they are activated, so they
 * do not flash up in their final pose.
 */
#include "presentation/celebration.h"

#include "platform/tween/tween.h"
#include "presentation/sound_player.h"

namespace tarnwick {
namespace {

constexpr int fanfare = 8;

}  // namespace

void VelmoEffect::onUpdate() {
    if (shouldRotate) EffectWheel->localRotation.z += Speed;
}

Routine VelmoEffect::ShowEffect() {
    co_await nextFrame();
    tween::fadeFrom(*EffectWheel, 0.3f, 0.3f);
    EffectWheel->setActive(true);
    shouldRotate = true;
    co_await seconds(0.2f);

    RPlayer::PlaySource5Clip(fanfare);
    tween::scaleFrom(*Popup, axes(Popup->localScale * 0.8f)).ease(Ease::OutElastic);
    Popup->setActive(true);
    ParticlesVelmo->setActive(true);
    co_await seconds(0.3f);

    for (const auto& gem : Gems) {
        tween::moveLocalFrom(*gem, axes(Vec3{0}), 0.3f).ease(Ease::OutSine);
        gem->setActive(true);
    }
    co_await seconds(1);

    for (const auto& gem : Gems) tween::moveLocalTo(*gem, axes(Vec3{0}), 0.3f).ease(Ease::OutSine);
    co_await seconds(0.2f);

    // The gems are hidden 0.2 seconds into a 0.3 second flight, and the wheel likewise before its
    // fade ends. The popup stays active and shrinks to nothing.
    for (const auto& gem : Gems) gem->setActive(false);
    ParticlesVelmo->setActive(false);
    tween::scaleTo(*Popup, axes(Vec3{0}), 0.3f);
    tween::fadeTo(*EffectWheel, 0, 0.3f);
    co_await seconds(0.2f);

    shouldRotate = false;
    EffectWheel->setActive(false);
}

}  // namespace tarnwick
