#pragma once

#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_data.h"
#include "platform/scene/pose.h"

namespace tarnwick {

class Label;

// What each camera shows, in drawing order and in design pixels of the screen. It knows nothing of the display.
class DrawList {
public:
    // A region of an image, or a label, on the unit square (-0.5 to 0.5) that `pose` puts on the screen. A label's
    // pose maps its design pixels instead, since its extent is not known before it is lettered.
    struct Item {
        Pose pose;
        Color color;
        const Image* image;
        Region region;
        Blend blend;
        const Label* label;
        int sortingOrder;
    };

    // The live cameras, in the order in which they draw.
    static std::vector<const Camera*> cameras();

    // The scene is walked once for all of them, each object's place worked out once and then seen by each camera.
    void collect(std::span<const Camera* const> cameras);
    void collect(const Camera& camera);
    // The `camera`th's, of those collected for.
    const std::vector<Item>& items(std::size_t camera = 0) const { return eyes_[camera].items; }

    // For Renderer::draw. `place` is in the coordinates of the renderer's object.
    void addQuad(const Pose& place, const Image& image, Region region, Blend blend, Color tint = {});
    void addLabel(const Label& label, float pixelSize);

private:
    // The boxes of a ClipArea, on the screen.
    struct Clip {
        std::vector<Bounds> boxes;
        float sideReach = 0;
    };

    // A camera's part of the walk: what it shows so far, and where the object above lies on its screen.
    struct Eye {
        const Camera* camera = nullptr;
        Bounds area;
        std::vector<Item> items;
        const Clip* clip = nullptr;
    };

    // The poses above an object, one for each camera, lie at `depth` in `poses_`.
    void visit(const Object& object, std::size_t depth, float opacity);
    static bool quarterTurned(const Pose& pose);
    void addQuarterTurnedQuad(const Pose& pose, const Bounds& box, const Image& image, Region region, Blend blend,
                              Color color);
    void push(const Pose& pose, const Image& image, Region region, Blend blend, Color color);
    Color colorWith(Color tint) const;

    std::vector<Eye> eyes_;
    std::vector<Pose> poses_;
    std::vector<Item>* items_ = nullptr;
    const Camera* camera_ = nullptr;
    Bounds area_;
    const Renderer* renderer_ = nullptr;
    Pose pose_;
    float opacity_ = 1;
    const Clip* clip_ = nullptr;
};

}  // namespace tarnwick
