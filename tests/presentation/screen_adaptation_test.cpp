/*
 * Checks how layout components change positions, scales and the camera when the screen is taller
 * than the design shape. Rehearsal adds one component, runs the given set-up on it and steps once,
 * so results can be read as soon as it is built. The expected positions and scales on the tall
 * screen rest on one width factor, UIResolutionSet::Multiplier.
 */
#include "presentation/screen_adaptation.h"

#include <gtest/gtest.h>

#include "rehearsal.h"

namespace tarnwick {
namespace {

const Settings tallScreen{.width = 1440, .height = 3040};

// The object lists itself twice, so one object shows both a moved position and a changed scale.
void listOwnObject(UIResolutionSet& set) {
    set.object().localPosition = {2, 3, 0};
    set.UIObjects = {{set.object(), TransformProperty::POSITION, Direction::X},
                     {set.object(), TransformProperty::SCALE, Direction::XY, 0.5f}};
}

TEST(ScreenAdaptation, TheDesignShapeLeavesEverythingAlone) {
    Rehearsal<UIResolutionSet> scene(listOwnObject);
    EXPECT_EQ(UIResolutionSet::Multiplier, 1);
    EXPECT_EQ(scene.object->localScale, Vec3(1));
}

TEST(ScreenAdaptation, ATallScreenNarrowsTheChosenAxes) {
    Rehearsal<UIResolutionSet> scene(listOwnObject, tallScreen);
    EXPECT_NEAR(UIResolutionSet::Multiplier, 0.8434, 1e-3);
    EXPECT_NEAR(scene.object->position().x, 1.687, 1e-3);
    EXPECT_EQ(scene.object->position().y, 3);
    // The 0.5 listed with the scale is taken off the factor: 0.8434 - 0.5 = 0.3434. The position
    // entry has no such number, so its x is 2 * 0.8434 = 1.687.
    EXPECT_NEAR(scene.object->localScale.y, 0.3434, 1e-3);
    EXPECT_EQ(scene.object->localScale.z, 1);

    // This object joins after the set has done its work, and must reach the same x by its own
    // component.
    Object& late = sceneRoot().addChild("Late", {2, 2, 0});
    late.add<adjustToScreen>().ShouldScale = true;
    scene.wait(0.1f);
    EXPECT_NEAR(late.position().x, 1.687, 1e-3);
    EXPECT_EQ(late.localScale, Vec3(UIResolutionSet::Multiplier, 1, 1));
}

TEST(ScreenAdaptation, AnAnchorInsetsFromItsEdges) {
    // On a screen of 540 by 960 with insets of 20 and 10, the top right is 540 - 20 and 960 - 10,
    // the bottom left is the insets themselves, and the centre is 270 + 20 and 480 + 10.
    const std::pair<ScreenAnchor, Vec2> cases[]{
        {ScreenAnchor::TopRight, {520, 950}}, {ScreenAnchor::BottomLeft, {20, 10}}, {ScreenAnchor::Center, {290, 490}}};
    for (const auto& [corner, expected] : cases) {
        Rehearsal<AnchorMultiResolution> scene([corner](AnchorMultiResolution& pin) {
            pin.anchor = corner;
            pin.pixelInsetX = 20;
            pin.pixelInsetY = 10;
        });
        const Vec2 shown = Camera::main()->worldToScreen(scene.object->position());
        EXPECT_NEAR(shown.x, expected.x, 0.01);
        EXPECT_NEAR(shown.y, expected.y, 0.01);
    }
}

TEST(ScreenAdaptation, ATallScreenShowsTheSameWidth) {
    Rehearsal<changeCamSize> scene([](changeCamSize& sizer) { sizer.object().add<Camera>(); }, tallScreen);
    const Camera& camera = *scene.object->get<Camera>();
    // orthographicSize is half the visible height, so this product is the visible width. At an
    // aspect of 1440 / 3040 = 0.474, a width of 6.615 means a size of about 6.98.
    EXPECT_NEAR(2 * camera.orthographicSize * camera.aspect(), 6.615, 1e-3);
}

}  // namespace
}  // namespace tarnwick
