/*
 * Turns the object tree into a sorted list of items for each camera. collect() gives each camera a
 * base pose from world to screen, then visit() walks the tree once for all of them, carrying pose,
 * opacity and clip downwards. For each enabled renderer and each camera that sees its object,
 * visit() sets members such as pose_ and clip_ and calls draw(). addQuad() and addLabel() read
 * those members, so they make sense only during such a call.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "platform/render/clip_area.h"
#include "platform/scene/world.h"

namespace tarnwick {
namespace {

// Compared with the opacity inherited down the tree and again with the final alpha: 0.05 tinted by
// 0.03 gives 0.0015 and is dropped.
constexpr float leastVisibleAlpha = 0.002f;

// Zero inside the range, otherwise the distance to the nearer end: 7 against 2 to 5 gives 2.
float gapBetween(float value, float least, float most) {
    return value < least ? least - value : (value > most ? value - most : 0);
}

// Of the boxes across from the point, the nearest along; else the nearest.
const Bounds* boxFor(const std::vector<Bounds>& boxes, Vec2 point) {
    const Bounds* found = nullptr;
    float across = 0, along = 0;
    for (const Bounds& box : boxes) {
        const float x = gapBetween(point.x, box.min().x, box.max().x),
                    y = gapBetween(point.y, box.min().y, box.max().y);
        // The sideways gap decides, and the vertical one only breaks ties. From (0, 5), a box over
        // x -1 to 1 and y 0 to 3 has gaps 0 and 2, and beats one over x 2 to 4 and y 4 to 6 with
        // gaps 2 and 0.
        if (!found || x < across || (x == across && y < along)) {
            found = &box;
            across = x;
            along = y;
        }
    }
    return found;
}

}  // namespace

Bounds Renderer::bounds() const {
    return object().pose().apply(localBounds());
}

std::vector<const Camera*> DrawList::cameras() {
    std::vector<const Camera*> live;
    World::current().cameras.forEach([&live](const Camera& camera) {
        if (camera.isLive()) live.push_back(&camera);
    });
    // Stable, so cameras of equal depth stay in roster order.
    std::ranges::stable_sort(live, {}, &Camera::depth);
    return live;
}

void DrawList::collect(const Camera& camera) {
    // The array need only last for this call, since the eyes keep the camera pointers and not the
    // span.
    const Camera* const one[] = {&camera};
    collect(one);
}

void DrawList::collect(std::span<const Camera* const> cameras) {
    eyes_.resize(cameras.size());
    poses_.resize(cameras.size());
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        const Camera& camera = *cameras[c];
        Eye& eye = eyes_[c];
        eye.camera = &camera;
        eye.area = camera.screenArea();
        // Clearing keeps the capacity, so collecting again for as many cameras reuses the memory.
        eye.items.clear();
        eye.clip = nullptr;
        const float zoom = eye.area.size.y / (2 * camera.orthographicSize);
        const Vec2 at = camera.object().position() + camera.object().jolt.position;
        // Puts the camera's position at the middle of its area: with zoom 100, camera x 2 and
        // centre 640 the origin is 440, and world x 2 lands on 2 * 100 + 440 = 640.
        poses_[c] = Pose{{zoom, 0}, {0, zoom}, eye.area.centre - at * zoom};
    }
    if (cameras.empty()) return;
    // The order of these two visits counts: the sort below is stable, so at equal sorting order
    // and z the kept objects come after the scene's.
    visit(World::current().sceneRoot(), 0, 1);
    visit(World::current().keptRoot(), 0, 1);

    for (Eye& eye : eyes_)
        std::ranges::stable_sort(eye.items, [](const Item& a, const Item& b) {
            // Lower sorting orders come first, then greater z, which is farther. Ties keep the
            // order of the walk: parent before child, earlier sibling before later.
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.pose.z > b.pose.z;
        });
}

void DrawList::visit(const Object& object, std::size_t depth, float opacity) {
    opacity *= object.opacity;
    // Leaves out the whole subtree. The early returns come before any clip is set, so there is
    // nothing to put back.
    if (!object.isShown() || opacity < leastVisibleAlpha) return;
    // A popup put away at scale zero stays away, even if the button that closed it is still being punched.
    if (object.localScale.x == 0 || object.localScale.y == 0) return;
    // The jolt goes into the pose without being written to the object, and reaches the children
    // through that pose.
    const Pose local = Pose::of(object.localPosition + object.jolt.position, object.localScale + object.jolt.scale,
                                object.localRotation + object.jolt.rotation);
    // poses_ is a table with a row per depth and a column per camera, where row 0 holds the base
    // poses. With 2 cameras, an object at depth 1 reads entries 2 and 3 and writes 4 and 5.
    // Siblings overwrite the same row, which works because a subtree writes only deeper rows.
    // Growing the table may move it, so no reference into it may be kept across a visit to a
    // child.
    const std::size_t count = eyes_.size(), here = (depth + 1) * count;
    if (poses_.size() < here + count) poses_.resize(here + count);
    for (std::size_t c = 0; c < count; ++c) poses_[here + c] = poses_[depth * count + c] * local;

    std::vector<const Clip*> outer;
    std::vector<Clip> own;
    const auto& components = object.components();
    const auto clips = [](const auto& component) { return component->role() == Component::Role::Clips; };
    // Only the first clipping component counts; if it is disabled, the clip from above stays in
    // force.
    if (const auto found = std::ranges::find_if(components, clips); found != components.end() && (*found)->enabled()) {
        const auto& area = static_cast<const ClipArea&>(**found);
        // Sized once, before addresses are taken, because the eyes point into this vector until
        // the end of the visit.
        own.resize(count);
        for (std::size_t c = 0; c < count; ++c) {
            const Pose& pose = poses_[here + c];
            for (const Bounds& box : area.boxes) own[c].boxes.push_back(pose.apply(box));
            // Scaled from the object's units to the screen's; the absolute value keeps the reach
            // positive under a mirrored pose.
            own[c].sideReach = std::abs(pose.xAxis.x) * area.sideReach;
            // The new clip replaces the outer one for this subtree and is not intersected with it.
            outer.push_back(std::exchange(eyes_[c].clip, &own[c]));
        }
    }
    for (const auto& component : components) {
        if (component->role() != Component::Role::Draws) continue;
        renderer_ = static_cast<const Renderer*>(component.get());
        if (!renderer_->enabled()) continue;
        for (std::size_t c = 0; c < count; ++c) {
            Eye& eye = eyes_[c];
            // Tested for each object and not inherited, so a child may be seen where its parent is
            // not.
            if (!eye.camera->sees(object)) continue;
            camera_ = eye.camera;
            area_ = eye.area;
            items_ = &eye.items;
            clip_ = eye.clip;
            pose_ = poses_[here + c];
            opacity_ = opacity;
            renderer_->draw(*this);
        }
    }
    for (const auto& child : object.ownedChildren()) visit(*child, depth + 1, opacity);
    // own is about to be destroyed and the next sibling needs the outer clip. When no clip was set
    // here, outer is empty and the loop does nothing.
    for (std::size_t c = 0; c < outer.size(); ++c) eyes_[c].clip = outer[c];
}

Color DrawList::colorWith(Color tint) const {
    const Color own = renderer_->color;
    // Only alpha takes the inherited opacity: 0.8 of its own, a tint of 0.5 and an opacity of 0.5
    // give 0.2.
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * opacity_};
}

void DrawList::addQuad(const Pose& place, const Image& image, Region region, Blend blend, Color tint) {
    const Pose pose = pose_ * place;
    const Color color = colorWith(tint);
    if (color.a < leastVisibleAlpha || pose.collapsed()) return;
    if (!clip_ || clip_->boxes.empty()) return push(pose, image, region, blend, color);

    // The middle of the quad picks the box, so a picture lying over two boxes shows in one of
    // them.
    const Bounds* box = boxFor(clip_->boxes, pose.origin);
    const bool upright = pose.xAxis.y == 0 && pose.yAxis.x == 0;
    if (!upright) {
        if (quarterTurned(pose))
            addQuarterTurnedQuad(pose, *box, image, region, blend, color);
        else if (box->contains(pose.origin))
            push(pose, image, region, blend, color);
        return;
    }
    // The part of the picture within the box, and of its region in the image the same share.
    const Bounds whole = pose.apply(Bounds{{}, {1, 1}});
    const Vec2 least = glm::max(whole.min(), box->min() - Vec2{clip_->sideReach, 0}),
               most = glm::min(whole.max(), box->max() + Vec2{clip_->sideReach, 0});
    if (least.x >= most.x || least.y >= most.y) return;
    const auto share = [&](float value, int axis, float from, float to, bool reversed) {
        // For a picture from 100 to 200, an edge at 125 gives t = 0.25, which, when not reversed,
        // is 0.125 in a region from 0 to 0.5.
        const float t = (value - whole.min()[axis]) / whole.size[axis];
        return from + (to - from) * (reversed ? 1 - t : t);
    };
    const bool mirroredX = pose.xAxis.x < 0, mirroredY = pose.yAxis.y < 0;
    const Region cut{share(least.x, 0, region.left, region.right, mirroredX),
                     share(most.y, 1, region.bottom, region.top, mirroredY),
                     share(most.x, 0, region.left, region.right, mirroredX),
                     share(least.y, 1, region.bottom, region.top, mirroredY)};
    Pose inside = pose;
    inside.xAxis.x = (most.x - least.x) * (mirroredX ? -1.f : 1.f);
    inside.yAxis.y = (most.y - least.y) * (mirroredY ? -1.f : 1.f);
    inside.origin = (least + most) / 2.f;
    push(inside, image, cut, blend, color);
}

// Turned by a quarter either way, a picture still fills an upright box, and is cut to the clip's box along its own
// axes: its width runs up or down the screen, and its height across.
bool DrawList::quarterTurned(const Pose& pose) {
    // Relative to the length of the axis, so that rounding in the rotation is tolerated: an axis
    // of 200 pixels may stray by 0.02.
    constexpr float slant = 1e-4f;
    return std::abs(pose.xAxis.x) <= slant * std::abs(pose.xAxis.y) &&
           std::abs(pose.yAxis.y) <= slant * std::abs(pose.yAxis.x);
}

void DrawList::addQuarterTurnedQuad(const Pose& pose, const Bounds& box, const Image& image, Region region, Blend blend,
                                    Color color) {
    const Bounds whole = pose.apply(Bounds{{}, {1, 1}});
    const Vec2 least = glm::max(whole.min(), box.min() - Vec2{clip_->sideReach, 0}),
               most = glm::min(whole.max(), box.max() + Vec2{clip_->sideReach, 0});
    if (least.x >= most.x || least.y >= most.y) return;
    // The picture's own coordinates, from -0.5 to 0.5, of the part that is kept.
    const auto within = [](float a, float b) {
        return std::pair{std::max(std::min(a, b), -0.5f), std::min(std::max(a, b), 0.5f)};
    };
    // Dividing by the signed axis undoes a turn either way. With origin y 300, axis -200 and a
    // kept span of y from 200 to 350, the edges are 0.5 and -0.25; within() puts them in order,
    // and 0.75 of the width remains.
    const auto [u0, u1] = within((least.y - pose.origin.y) / pose.xAxis.y, (most.y - pose.origin.y) / pose.xAxis.y);
    const auto [v0, v1] = within((least.x - pose.origin.x) / pose.yAxis.x, (most.x - pose.origin.x) / pose.yAxis.x);
    const auto across = [&](float u) { return region.left + (region.right - region.left) * (u + 0.5f); };
    const auto up = [&](float v) { return region.bottom + (region.top - region.bottom) * (v + 0.5f); };
    Pose inside = pose;
    inside.xAxis = pose.xAxis * (u1 - u0);
    inside.yAxis = pose.yAxis * (v1 - v0);
    // The middle of the kept part in the picture's own coordinates: in the example above u is
    // 0.125, so y is 300 - 25 = 275, midway between 200 and 350.
    inside.origin = pose.apply(Vec2{(u0 + u1) / 2, (v0 + v1) / 2});
    push(inside, image, {across(u0), up(v1), across(u1), up(v0)}, blend, color);
}

void DrawList::push(const Pose& pose, const Image& image, Region region, Blend blend, Color color) {
    // Drops a quad that lies wholly outside the camera's area, judged after any cut to a box.
    if (!area_.overlaps(pose.apply(Bounds{{}, {1, 1}}))) return;
    // The image is held by address, so it must outlive the use of the list. The same goes for the
    // label in addLabel().
    items_->push_back({pose, color, &image, region, blend, nullptr, renderer_->sortingOrder});
}

void DrawList::addLabel(const Label& label, float pixelSize) {
    const Pose pose = pose_ * Pose{{pixelSize, 0}, {0, pixelSize}};
    const Color color = colorWith({});
    // No label is wider or higher than the screen, which is all that can be said without measuring it.
    if (color.a < leastVisibleAlpha || pose.collapsed() || !area_.overlaps(pose.apply(Bounds{{}, designSize}))) return;
    items_->push_back({pose, color, nullptr, {}, Blend::Normal, &label, renderer_->sortingOrder});
}

}  // namespace tarnwick
