#pragma once

#include "platform/scene/component.h"

// What keeps buttons, labels and the parts of characters moving while a screen is idle.
namespace tarnwick {

enum class AnimType { ZOOMINOUT, UPDOWN, LEFTRIGHT, BOUNCE, ROTATE, LEFTRIGHTORUPDOWN, POPUPEFFECT };

// Plays one small motion, there and back, again and again with a pause between.
class ButtonAnims : public Component {
public:
    Ref<Object> TargetObj;  // Its own object when unset.
    AnimType TargetAnim = AnimType::ZOOMINOUT;
    bool RotateEulerAngles = true;  // Off, a turn sets out from about 0 whatever the target's angle.
    float TargetTime = 1;           // There and back.
    float WaitTimeToLoop = 0;
    float Amount = 0;  // A fraction of the scale, a distance or degrees.
    float defaultWaitTime = 0.3f;
    bool IsDefault = false;  // Starts by itself.
    bool SingleShot = false;
    bool LoopAtRandom = false;  // Pauses for between one and ten times WaitTimeToLoop.

    // The first cycle. The later ones are the component's own routines.
    Routine StartAnim(float waitTime);
    // Ends the loop at its next cycle; when none is pending, that is the next one to be started.
    void StopAnim();

private:
    void onCreate() override;
    void playHalf(AnimType motion, bool outward);

    Vec3 scaleOfObj{1};
    bool shouldStopAnim = false;
    float rotateZ = 0;
    float posY = 0;
};

enum class EffectType { XYINVERSE, XYPROPORTION, JELLYEFFECT, HEARTBEAT };

// Pulses its object's scale, once or at an interval. The pulses go on while the object is hidden.
class Tweens : public Component {
public:
    EffectType ScaleEffectType = EffectType::XYPROPORTION;
    float TotalTime = 0.5f;  // Of half a pulse.
    float ChangeAmount = 0;
    bool LoopOn = false;
    bool IsDefault = false;  // Starts by itself.
    float WaitAtLoop = 0;
    float DefaultWaitTime = 0.3f;

    Routine StartAnim(float t);
    // Leaves the scale where it is.
    void StopAnim();
    void ScaleIncreaseButton();
    void ScaleDecreaseButton();

private:
    void onStart() override;

    Vec3 ScaleValue{1};
};

// Pops its object in and fades it out again, each time it is shown.
class ScaleOnEnable : public Component {
private:
    void onEnable() override;
};

}  // namespace tarnwick
