#pragma once

#include <array>

#include "platform/scene/component.h"

namespace tarnwick {

// The score bar and its three stars. Its state is static, because the level-complete page reads it and the map
// resets it.
class bar : public Component {
public:
    static constexpr float fullFill = 62;
    // The fills at which the stars light.
    static constexpr std::array<float, 3> starFills{15, 35, 60};
    // The fill object's scale is (fill, fillHeight).
    static constexpr float fillHeight = 3.3f;
    // A star's scale in its slot, and as it pops.
    static constexpr float StarScaleval = 0.3f;
    static constexpr float BeforeScaleval = 5;

    static inline Ref<bar> obj;
    static inline Ref<Object> bars;  // The fill object.
    static inline float& barDisplay = perLevel(0.f);
    static inline int& StarCount = perLevel(0);
    // The points of the last increase, and the fill that they were worth.
    static inline float& gemscore = perLevel(0.f);
    static inline float& scalevalue = perLevel(0.f);

    std::array<Ref<Object>, 3> Stars;
    std::array<Ref<Object>, 3> starposi;  // The slots that they fly to.
    std::array<Ref<Object>, 3> litStars;  // What each slot shows once its star is home.
    Ref<Object> YellowCircle;

    // Adds what `points` are worth on a level whose star score is `starScore`.
    static void fill(int points, int starScore);
    // The stars that the fill earns a won level, which has at least one.
    static int wonStars();
    // Each counts its star and shows it arriving.
    static void ShowOneStar() { lightStar(0); }
    static void ShowTwoStar() { lightStar(1); }
    static void ShowThreeStar() { lightStar(2); }

private:
    static void lightStar(int star);

    void onStart() override;
    void flyToSlot(int star);
    void YellowCir(int star);
};

}  // namespace tarnwick
