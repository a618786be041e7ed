/*
 * Fits a scene to the screen in three ways. UIResolutionSet measures the shared Multiplier and
 * adapts its listed objects, and adjustToScreen applies the same Multiplier to its own object, so
 * the measuring must come first. AnchorMultiResolution places an object by pixels from an edge,
 * converted to world units, and changeCamSize sets the camera's height from the aspect.
 */
#include "presentation/screen_adaptation.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "platform/log.h"

namespace tarnwick {
namespace {

constexpr float visibleHalfWidth = 3.3075f;

// By Direction.
constexpr std::array<Vec3, 7> axesOf{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}};

// To three decimals, halves to even: 9:16 is 0.562.
float rounded(float ratio) {
    return std::nearbyint(ratio * 1000) / 1000;
}

// Along one axis of the screen. `side` is -1 or 1 for an edge and 0 for the centre.
float offsetFromCentre(int side, float halfExtent, float inset) {
    // With a half extent of 540 and an inset of 20, side 1 gives 520 and side -1 gives -520, both
    // inwards; side 0 gives 20.
    return side == 0 ? inset : static_cast<float>(side) * (halfExtent - inset);
}

}  // namespace

void UIResolutionSet::onCreate() {
    if (!UICamera) UICamera = Camera::main();
    // Without a camera the Multiplier keeps its earlier value and the listed objects are left
    // alone.
    if (!UICamera) {
        log::warn("No Camera found with the tag MainCamera");
        return;
    }
    const float defaultAspectRatio = rounded(DefaultRes.x / DefaultRes.y);
    const float currentAspectRatio = rounded(UICamera->aspect());
    screenHeight = 2 * UICamera->orthographicSize;
    screenWidth = screenHeight * currentAspectRatio;
    Multiplier = currentAspectRatio / defaultAspectRatio;
    // Both ratios went through the same rounding, so they can be compared exactly.
    if (currentAspectRatio == defaultAspectRatio) return;
    for (const ObjectCustom& entry : UIObjects) checkResolution(entry);
}

void UIResolutionSet::checkResolution(const ObjectCustom& entry) {
    if (!entry.MainObject) return;
    Object& target = *entry.MainObject;
    const Vec3 chosen = axesOf.at(static_cast<std::size_t>(entry.direction));
    // An axis that is not chosen gets the factor 1. With a Multiplier of 0.8, a Multiply of 0.1
    // and XY, the factor is 0.7, 0.7, 1.
    const Vec3 factor = glm::mix(Vec3{1}, Vec3{Multiplier - entry.Multiply}, chosen);
    switch (entry.transformPropery) {
        case TransformProperty::POSITION: target.setPosition(target.position() * factor); break;
        case TransformProperty::ROTATION: target.localRotation = glm::mod(target.localRotation, 360.f) * factor; break;
        case TransformProperty::SCALE: target.localScale *= factor; break;
    }
}

void adjustToScreen::onStart() {
    object().setX(UIResolutionSet::newPosX(object().position().x));
    Vec3& scale = object().localScale;
    // ShouldScale wins when both flags are set, and then only the width changes.
    if (ShouldScale)
        scale.x = UIResolutionSet::newScaleValue(scale.x);
    else if (scalexy)
        scale = UIResolutionSet::checkScale(scale);
}

void AnchorMultiResolution::onStart() {
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera) {
        log::warn("The main camera was not found.");
        log::warn("It must be tagged \"MainCamera\".");
        return;
    }
    const Vec2 halfScreen = screenSize() / 2.f;
    // World units for one pixel: orthographicSize is half the visible height, so it is divided by
    // half the screen's height.
    const float pixelFactor = mainCamera->orthographicSize / halfScreen.y;
    // The anchors are numbered row by row from the top left: BottomLeft is 6, which gives column 0
    // and row 2, and so the sides -1 and -1 below.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const Vec3 centre = mainCamera->object().position();
    object().setX(centre.x + offsetFromCentre(column - 1, halfScreen.x, pixelInsetX) * pixelFactor + xTransform);
    object().setY(centre.y + offsetFromCentre(1 - row, halfScreen.y, pixelInsetY) * pixelFactor + yTransform);
}

void changeCamSize::onStart() {
    const float aspect = screenSize().x / screenSize().y;
    log::debug("----aspect ratio::{}", aspect);
    // Half the width seen is orthographicSize times the aspect, so dividing by the aspect keeps it
    // constant: an aspect of 0.5 gives a size of 6.615.
    if (auto* camera = object().get<Camera>()) camera->orthographicSize = visibleHalfWidth / aspect;
}

}  // namespace tarnwick
