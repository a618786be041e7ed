/*
 * Turns progress into eased progress with a formula for each curve. Several are mirrored from
 * another: OutBack is 1 minus the InBack curve at 1 - t.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

float square(float x) {
    return x * x;
}

// Dips below 0 before it rises: with an amount of 1.70158, t = 0.5 gives about -0.088.
float backIn(float t, float amount) {
    return t * t * ((amount + 1) * t - amount);
}

// A fall and three ever smaller hops, each a parabola of the same curvature.
float bounceOut(float t) {
    // The curve touches 1 at x = 1, 2, 2.5 and 2.75; the last is 0.125 squared + 0.984375 = 1.
    const float x = t * 2.75f;
    if (x < 1) return square(x);
    if (x < 2) return square(x - 1.5f) + 0.75f;
    if (x < 2.5f) return square(x - 2.25f) + 0.9375f;
    return square(x - 2.625f) + 0.984375f;
}

}  // namespace

float eased(Ease ease, float t) {
    // The ends are pinned, since OutExpo alone would give about 0.999 at 1 and Hold would stay at
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return square(t);
        case Ease::OutQuad: return 1 - square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * square(t) : 1 - 2 * square(1 - t);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - square(1 - t));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return backIn(t, overshoot);
        case Ease::OutBack: return 1 - backIn(1 - t, overshoot);
        case Ease::InOutBack:
            return t < 0.5f ? backIn(2 * t, overshoot * 1.525f) / 2 : 1 - backIn(2 - 2 * t, overshoot * 1.525f) / 2;
        case Ease::InElastic: return 1 - eased(Ease::OutElastic, 1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
        case Ease::OutBounce: return bounceOut(t);
        case Ease::Spring: return 1 - (1 - t) * std::exp(-4 * t) * std::cos(t * 3.5f * pi);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace tarnwick
