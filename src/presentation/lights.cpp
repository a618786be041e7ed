/*
 * Runs the blinking lights as two fades that start each other, and the flashes as a growth
 * followed by a fade.
 */
#include "presentation/lights.h"

#include "platform/tween/tween.h"

namespace tarnwick {
namespace {

constexpr float flashResetTime = 0.1f;

}  // namespace

void BlinkingLight::LightOn() {
    tween::fadeTo(object(), 1, fadeTime_).delay(pause_).then(*this, &BlinkingLight::LightOff);
}

void BlinkingLight::LightOff() {
    tween::fadeTo(object(), 0, fadeTime_).delay(pause_).then(*this, &BlinkingLight::LightOn);
}

void LightsEffect::stopeffect() {
    object().opacity = 0;
    stopp();
}

void LightsEffect::stopp() {
    tween::stop(object());
    object().setActive(false);
}

void Flash::onEnable() {
    constexpr float time = 0.2f;
    // A flash cut short leaves tweens and a changed scale behind, so both are cleared before it
    // grows again.
    tween::stop(object());
    object().localScale = builtScale_;
    object().opacity = 1;
    tween::scaleTo(object(), axes(fullSize_), time).linear();
    tween::fadeTo(object(), 0, time).delay(time);
}

void Flash::init() {
    tween::stop(object());
    tween::scaleTo(object(), {0, 0}, flashResetTime).linear();
}

void horizontalAnimScript::init() {
    // This stops the object's tweens, so the fade must be started after it.
    Flash::init();
    tween::fadeTo(object(), 1, flashResetTime);
}

}  // namespace tarnwick
