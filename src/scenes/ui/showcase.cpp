#include "scenes/ui/showcase.h"

#include "platform/tween/tween.h"

namespace tarnwick::ui {

Object& turningRays(Object& parent, float diameter) {
    Object& rays = picture(parent, "light/rays", {}, diameter);
    tween::rotateLocalTo(rays, {.z = -360}, 14).linear().loop();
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
