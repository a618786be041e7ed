#pragma once

namespace tarnwick {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    OutCirc,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    OutBounce,
    Spring,
    Hold,  // Stays at the start, then jumps to the end.
};

// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float eased(Ease ease, float progress);

}  // namespace tarnwick
