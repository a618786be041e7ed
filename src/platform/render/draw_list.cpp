#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace tarnwick {
namespace {

constexpr float leastVisibleAlpha = 0.002f;

}  // namespace

Bounds Renderer::bounds() const {
    return object().pose().apply(localBounds());
}

std::vector<const Camera*> DrawList::cameras() {
    std::vector<const Camera*> live;
    World::current().cameras.forEach([&live](const Camera& camera) {
        if (camera.isLive()) live.push_back(&camera);
    });
    std::ranges::stable_sort(live, {}, &Camera::depth);
    return live;
}

void DrawList::collect(const Camera& camera) {
    items_.clear();
    camera_ = &camera;
    area_ = camera.screenArea();
    const float zoom = area_.size.y / (2 * camera.orthographicSize);
    const Vec2 eye = camera.object().position() + camera.object().jolt.position;
    const Pose view{{zoom, 0}, {0, zoom}, area_.centre - eye * zoom};
    visit(World::current().sceneRoot(), view, 1);
    visit(World::current().keptRoot(), view, 1);

    std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.pose.z > b.pose.z;
    });
}

void DrawList::visit(const Object& object, const Pose& above, float opacity) {
    opacity *= object.opacity;
    if (!object.isShown() || opacity < leastVisibleAlpha) return;
    // A popup put away at scale zero stays away, even if the button that closed it is still being punched.
    if (object.localScale.x == 0 || object.localScale.y == 0) return;
    const Pose pose =
        above * Pose::of(object.localPosition + object.jolt.position, object.localScale + object.jolt.scale,
                         object.localRotation + object.jolt.rotation);

    for (const auto& component : object.components()) {
        renderer_ = dynamic_cast<const Renderer*>(component.get());
        if (!renderer_ || !renderer_->enabled() || !camera_->sees(object)) continue;
        pose_ = pose;
        opacity_ = opacity;
        renderer_->draw(*this);
    }
    for (const auto& child : object.ownedChildren()) visit(*child, pose, opacity);
}

Color DrawList::colorWith(Color tint) const {
    const Color own = renderer_->color;
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * opacity_};
}

void DrawList::addQuad(const Pose& place, const Image& image, Region region, Blend blend, Color tint) {
    const Pose pose = pose_ * place;
    const Color color = colorWith(tint);
    if (color.a < leastVisibleAlpha || pose.collapsed() || !area_.overlaps(pose.apply(Bounds{{}, {1, 1}}))) return;
    items_.push_back({pose, color, &image, region, blend, nullptr, renderer_->sortingOrder});
}

void DrawList::addLabel(const Label& label, float pixelSize) {
    const Pose pose = pose_ * Pose{{pixelSize, 0}, {0, pixelSize}};
    const Color color = colorWith({});
    // No label is wider or higher than the screen, which is all that can be said without measuring it.
    if (color.a < leastVisibleAlpha || pose.collapsed() || !area_.overlaps(pose.apply(Bounds{{}, designSize}))) return;
    items_.push_back({pose, color, nullptr, {}, Blend::Normal, &label, label.sortingOrder});
}

}  // namespace tarnwick
