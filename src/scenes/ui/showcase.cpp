#include "scenes/ui/showcase.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/pose.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"

namespace tarnwick::ui {

// The rays turn once in 14 s, by which their tips move less than a pixel in a step of the game. They turn on only when
// the tips would have moved by some 2.5 design pixels, so that the window is drawn again there in so many fewer frames:
// a popup's rays every third step, as slow decoration is drawn when nothing quicker moves, and larger ones every other
// step. The largest, behind the opening and the title, reach past the screen's sides; turning them is most of what a
// frame costs on a large window, and their tips then move by 4 to 7 design pixels at a time.
Object& turningRays(Object& parent, float diameter) {
    constexpr float secondsATurn = 14, stepsATurn = secondsATurn * stepsPerSecond, tipMove = 2.5f, fewestSteps = 2;
    Object& rays = picture(parent, "light/rays", {}, diameter);
    const float tipMoveAStep = 360 / stepsATurn * radiansPerDegree * diameter / 2;
    const float moves = std::round(stepsATurn / std::max(fewestSteps, std::floor(tipMove / tipMoveAStep)));
    tween::value(rays, 0, moves, secondsATurn,
                 [&rays, moves](float done) {
                     // A little over, so that a move that falls on a step is not put off by the rounding of its time.
                     rays.localRotation.z = -360 * std::floor(done + 1e-3f) / moves;
                 })
        .linear()
        .loop();
    return rays;
}

Object& showcase(Object& page, Place at) {
    Object& spot = group(page, "Showcase", at);
    picture(spot, "light/glow", {}, 230).get<SpriteRenderer>()->color = rgb(0xffc23c, 0.8f);
    turningRays(spot, 210);
    return spot;
}

void PopIn::onEnable() {
    object().setScale(0.7f);
    tween::scaleTo(object(), {1, 1}, 0.25f).ease(Ease::OutBack);
}

}  // namespace tarnwick::ui
