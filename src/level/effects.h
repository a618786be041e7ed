#pragma once

#include <vector>

#include "platform/render/particles.h"
#include "platform/scene/scene.h"
#include "platform/tween/animator.h"

// Effects that play by themselves when their object is created or shown, or when a clip calls them.
namespace tarnwick {

// Makes a copy of one of its first few effects every half second. The copies must remove themselves.
class EffectSpawner : public Component {
public:
    std::vector<Template> Effects;  // Each is copied to the place that it gives itself.
    int Num = 50;                   // Copies still to make.

protected:
    Routine CreateAndBlastEff(int choices);
};

// Fifty copies, once.
class EffectInstance : public EffectSpawner {
private:
    void onCreate() override { start(CreateAndBlastEff(4)); }
};

// Four copies each time it is shown.
class EffectInstanceSpinwheel : public EffectSpawner {
private:
    void onEnable() override;
};

// Throws gems out from its centre to their own places, and draws them back.
class objecthrowing : public Component {
public:
    std::vector<Ref<Object>> Gems;

private:
    void onCreate() override { start(shoowEffect()); }
    Routine shoowEffect();
};

// Raises dust and leaves for three seconds when something enters its object's Trigger.
class Dust : public Component {
public:
    Ref<ParticleSystem> leaf;

private:
    void onTriggerEnter(Object& /*other*/) override { start(DustShow()); }
    Routine DustShow();
    void emit(bool on);
};

// Shows a floor either broken or whole.
class FloorBreak : public Component {
public:
    Ref<Object> BreckFloor, FullFloor;
    bool isBreak = false;

private:
    void onCreate() override;
};

// Swings down onto its own angle each time it is shown.
class HammerAnimation : public Component {
private:
    void onCreate() override { restAngle_ = object().localRotation.z; }
    void onEnable() override;

    float restAngle_ = 0;
};

// Starts its object's Animator, and destroys the object when that reaches the state "Complete".
class SR_LifeSpan : public Component {
public:
    void stopAnim() { anim->setBool("StartEffect", false); }

private:
    void onCreate() override { anim = object().get<Animator>(); }
    void onEnable() override { anim->setBool("StartEffect", true); }
    void onUpdate() override;

    Ref<Animator> anim;
};

// Slides away from its parent's centre for a while each time it is shown.
class Anims : public Component {
public:
    float Speed = 0;  // A step's distance, less in proportion when TimetoTravel is under a second.
    float TimetoTravel = 0;
    bool IsVertical = false;

    void DestroyTheParent();

private:
    void onEnable() override;
    void onFixedUpdate() override;

    double startTime = 0;
};

}  // namespace tarnwick
