/*
 * Fills the score bar and plays the lighting of its stars. Each gain widens the bar, and the stars
 * won are read back from that width. A lit star swells, flies to its slot and sets off a pulse
 * there, which needs onStart to have published the bar first.
 */
#include "rules/engine/display/bar.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/play_events.h"

namespace tarnwick {
namespace {

constexpr float fillAtStarScore = 98;
constexpr int starSound = 1;

}  // namespace

void bar::onStart() {
    obj = this;
    bars = object().find("Barscale");
    bars->localScale = {0, fillHeight, 1};
    YellowCircle->setScale(0);
}

void bar::fill(int points, int starScore) {
    if (points <= 0) return;
    gemscore = static_cast<float>(points);
    // The share is added to what the bar shows, so `points` is a gain and not the total. With a
    // `starScore` of 1000, 500 points add 49; a `starScore` of 0 fills the bar at once.
    scalevalue = starScore > 0 ? gemscore * fillAtStarScore / static_cast<float>(starScore) : fullFill;
    barDisplay = std::min(barDisplay + scalevalue, fullFill);
    if (bars) bars->localScale.x = barDisplay;
}

int bar::wonStars() {
    // The least answer is 1, even for an empty bar.
    return barDisplay >= starFills[2] ? 3 : barDisplay >= starFills[1] ? 2 : 1;
}

void bar::lightStar(int star) {
    StarCount = star + 1;
    announce(play::StarLit{});
    RPlayer::PlayClip(starSound, 0.5f);
    // The count, the event and the sound need no bar; only the animation does.
    if (!obj) return;
    tween::scaleTo(*obj->Stars[star], axes(Vec3{BeforeScaleval}), 0.3f).then(*obj, [star] { obj->flyToSlot(star); });
}

void bar::flyToSlot(int star) {
    tween::moveTo(*Stars[star], axes(starposi[star]->position()));
    tween::scaleTo(*Stars[star], axes(Vec3{StarScaleval}));
    tween::scaleTo(*litStars[star], {1, 1}, 0.4f).delay(0.3f).ease(Ease::OutBack);
    // By then the lit star, which grows from 0.3 to 0.7 seconds, has its full size.
    after(1.1f, [this, star] { YellowCir(star); });
}

void bar::YellowCir(int star) {
    YellowCircle->setPosition(Stars[star]->position());
    tween::scaleTo(*YellowCircle, axes(Vec3{3}), 0.5f);
    // The delay matches the growth above, so the two tweens don't pull at the scale together.
    tween::scaleTo(*YellowCircle, axes(Vec3{0}), 0.5f).delay(0.5f);
}

}  // namespace tarnwick
