#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Fades its object out and in for ever.
class BlinkingLight : public Component {
public:
    void LightOn();
    void LightOff();

protected:
    BlinkingLight(float fadeTime, float pause) : fadeTime_(fadeTime), pause_(pause) {}

private:
    float fadeTime_;
    float pause_;
};

// A slow glow.
class LightEffect : public BlinkingLight {
public:
    LightEffect() : BlinkingLight(1, 0.5f) {}

private:
    void onCreate() override { LightOff(); }
};

// A quick flicker.
class LightsEffect : public BlinkingLight {
public:
    LightsEffect() : BlinkingLight(0.15f, 0.01f) {}

    // Puts the light out and hides it.
    void stopeffect();

private:
    void onEnable() override { LightOn(); }
    void onStart() override { LightOff(); }
    void stopp();
};

// A flash that grows and fades each time it is shown. It starts as it was built, however often it is reused.
class Flash : public Component {
public:
    // Cuts the flash short and shrinks it away.
    virtual void init();
    // Not the scene's onDisable: hiding a flash does not call it.
    void OnDisble() { init(); }

protected:
    explicit Flash(Vec2 fullSize) : fullSize_(fullSize) {}

private:
    void onCreate() override { builtScale_ = object().localScale; }
    void onEnable() override;

    Vec2 fullSize_;
    Vec3 builtScale_{1};
};

// The flash of a cleared row.
class horizontalAnimScript : public Flash {
public:
    horizontalAnimScript() : Flash({2.2f, 4}) {}

    // Brings its opacity back, too.
    void init() override;
};

// The flash of a cleared column.
class verticalAnimScript : public Flash {
public:
    verticalAnimScript() : Flash({4, 4}) {}
};

}  // namespace tarnwick
