#pragma once

#include <vector>

#include "platform/render/camera.h"

// Components that fit a scene to the shape of the screen. Each acts once, as its scene begins.
namespace tarnwick {

enum class TransformProperty { POSITION, ROTATION, SCALE };
enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };

// An object for UIResolutionSet to adapt: the chosen axes are multiplied by Multiplier - Multiply.
struct ObjectCustom {
    Ref<Object> MainObject;
    TransformProperty transformPropery = TransformProperty::SCALE;
    Direction direction = Direction::XY;
    float Multiply = 0;
};

// Measures how much narrower the screen is than the design, and adapts a list of objects to that.
class UIResolutionSet : public Component {
public:
    // The screen's aspect over the design's. It is 0 until measured, and outlasts the scene that measured it.
    static inline float& Multiplier = perRun(0.f);

    Ref<Camera> UICamera;  // The main camera when unset.
    Vec2 DefaultRes{1080, 1920};
    std::vector<ObjectCustom> UIObjects;
    float screenHeight = 0;  // What the camera sees, in world units.
    float screenWidth = 0;

    static float newPosX(float posX) { return posX * Multiplier; }
    static float newScaleValue(float scaleValue) { return scaleValue * Multiplier; }
    static Vec3 checkScale(Vec3 scale) { return scale * Vec3{Multiplier, Multiplier, 1}; }
    static void checkResolution(const ObjectCustom& entry);

private:
    void onCreate() override;
};

// Applies the multiplier to its own object's x, and on request to its width or to both its width and its height.
class adjustToScreen : public Component {
public:
    bool ShouldScale = false;
    bool scalexy = false;

private:
    void onStart() override;
};

enum class ScreenAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// Pins its object to an edge or a corner of the screen.
class AnchorMultiResolution : public Component {
public:
    Ref<Camera> mainCamera;  // The main camera when unset.
    ScreenAnchor anchor = ScreenAnchor::Center;
    float pixelInsetX = 0;  // Design pixels in from the edge; right and up from the centre.
    float pixelInsetY = 0;
    float xTransform = 0;  // A further offset in world units.
    float yTransform = 0;

private:
    void onStart() override;
};

// Sizes the camera of its object so that the same width of the world is seen on every screen.
class changeCamSize : public Component {
private:
    void onStart() override;
};

}  // namespace tarnwick
