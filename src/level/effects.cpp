/*
 * Plays small effects, most of them as routines or tweens started when an object is created, shown
 * or touched. The routines wait between steps, while Anims moves on the fixed update and
 * SR_LifeSpan watches its Animator on each update.
 */
#include "level/effects.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"

namespace tarnwick {

Routine EffectSpawner::CreateAndBlastEff(int choices) {
    // The draw is limited to the effects that exist: asking for 4 from a list of 2 draws from 2,
    // and an empty list ends the routine without a copy.
    choices = std::min(choices, static_cast<int>(Effects.size()));
    while (Num > 0 && choices > 0) {
        Object& copy = instantiate(Effects[static_cast<std::size_t>(randomInt(0, choices))]);
        copy.setRotation(Vec3{0});
        copy.setActive(true);
        --Num;
        co_await seconds(0.5f);
    }
}

void EffectInstanceSpinwheel::onEnable() {
    Num = 4;
    start(CreateAndBlastEff(3));
}

Routine objecthrowing::shoowEffect() {
    const Axes centre = axes(Vec3{0});
    co_await seconds(0.3f);
    for (const auto& gem : Gems) {
        tween::moveLocalFrom(*gem, centre, 0.3f).ease(Ease::OutBounce);
        gem->setActive(true);
    }
    co_await seconds(1);
    for (const auto& gem : Gems) tween::moveLocalTo(*gem, centre, 0.3f).ease(Ease::OutSine);
    // The gems are hidden after 0.2 seconds, before their 0.3 second return is complete.
    co_await seconds(0.2f);
    for (const auto& gem : Gems) gem->setActive(false);
}

Routine Dust::DustShow() {
    emit(true);
    co_await seconds(3);
    emit(false);
}

void Dust::emit(bool on) {
    object().get<ParticleSystem>()->emitting = on;
    leaf->emitting = on;
}

void FloorBreak::onCreate() {
    BreckFloor->setActive(isBreak);
    FullFloor->setActive(!isBreak);
}

void HammerAnimation::onEnable() {
    // A swing that was cut short must not become the angle that the next one ends on.
    object().localRotation.z = restAngle_;
    tween::rotateLocalFrom(object(), {.z = -50}).ease(Ease::OutBounce);
}

void SR_LifeSpan::onUpdate() {
    if (anim->stateName() == "Complete") object().destroy();
}

void Anims::onEnable() {
    startTime = sceneTime();
    object().localPosition = Vec3{0};
}

void Anims::onFixedUpdate() {
    if (sceneTime() - startTime >= TimetoTravel) return;
    // A travel time of 0.5 makes each step half of Speed; from one second up, each step is the
    // full Speed.
    object().localPosition[IsVertical ? 1 : 0] += Speed * std::clamp(TimetoTravel, 0.f, 1.f);
}

void Anims::DestroyTheParent() {
    // An object directly below the scene's root counts as having no parent.
    if (Object* parent = object().parent(); parent->parent()) parent->destroy();
}

}  // namespace tarnwick
