/*
 * Sets looping motions going by adding a configured tween component to an object and handing the
 * object back.
 */
#include "scenes/ui/idle_motion.h"

#include "presentation/button_anims.h"
#include "presentation/decorations.h"

namespace tarnwick::ui {

Object& pulse(Object& object, float amount) {
    auto& pulses = object.add<Tweens>();
    pulses.ChangeAmount = amount;
    pulses.TotalTime = 0.3f;
    pulses.WaitAtLoop = 0.9f;
    pulses.DefaultWaitTime = 0;
    pulses.LoopOn = pulses.IsDefault = true;
    return object;
}

Object& sway(Object& object, float degrees, float time) {
    auto& swing = object.add<RopeJarAnimScript>();
    swing.ismoveto = true;
    // The swing is centred on the present angle, so turn the object first: at 10 degrees, a sway
    // of 5 runs from 5 to 15.
    swing.movefrom = object.localRotation.z - degrees;
    swing.moveto = object.localRotation.z + degrees;
    swing.movetime = time;
    return object;
}

Object& hover(Object& object, Vec2 pixels, float time) {
    // A local place is measured in the parent's space, hence the parent's scale; the object must
    // already have a parent.
    const Vec2 travel = pixels * object.parent()->unitsPerPixel();
    auto& motion = object.add<Mytween>();
    motion.Xamount = travel.x;
    motion.Yamount = travel.y;
    motion.speed = time;
    return object;
}

}  // namespace tarnwick::ui
