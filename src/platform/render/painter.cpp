#include "platform/render/painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <span>

#include "platform/host/runtime.h"

namespace tarnwick {
namespace {

constexpr Color barColor = rgb(0x1d1230);

SDL_Color toSdl(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode blendModeOf(const Textures::Texture& texture, const DrawList::Item& quad) {
    if (quad.blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    return texture.opaque && quad.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Rounds the edges, not the size, so that boxes which touch leave no seam.
SDL_Rect toSdl(Vec2 least, Vec2 most) {
    const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.501f)); };
    return {whole(least.x), whole(least.y), whole(most.x) - whole(least.x), whole(most.y) - whole(least.y)};
}

Bounds joined(const Bounds& a, const Bounds& b) {
    const Vec2 least = glm::min(a.min(), b.min()), most = glm::max(a.max(), b.max());
    return {(least + most) / 2.f, most - least};
}

void setDrawColor(SDL_Renderer* renderer, Color color) {
    const SDL_Color bytes = toSdl(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

// Text is lettered a little larger than it is shown, in a few steps, so that a label whose scale is being tweened is
// not lettered anew in every frame.
float letteringFactor(float scale) {
    if (scale <= 1.3f) return 1.5f;
    return scale <= 2.6f ? 3 : 5;
}

// Art is drawn for a screen twice the usual window. A backdrop takes its half-size copy as soon as that will do, which
// saves time and memory; a sprite only when it is so small that it would shimmer.
void preferHalfSize(DrawList::Item& quad) {
    const float mostMagnification = quad.image->spriteCount == 1 ? 1.15f : 0.72f;
    const auto [left, top, right, bottom] = quad.region;
    const Vec2 magnification = quad.pose.scale() / (Vec2{right - left, bottom - top} / 2.f);
    if (std::max(magnification.x, magnification.y) > mostMagnification) return;
    quad.image = quad.image->half.get();
    quad.region = {left / 2, top / 2, right / 2, bottom / 2};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Pose Painter::screenToOutput() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Vec2 output{width, height}, screen = screenSize();
    const float zoom = std::min(output.x / screen.x, output.y / screen.y);
    return {{zoom, 0}, {0, -zoom}, (output + Vec2{-screen.x, screen.y} * zoom) / 2.f};
}

Vec2 Painter::toScreen(Vec2 output) const {
    return screenToOutput().unapply(output).value_or(Vec2{0});
}

void Painter::paint() {
    setDrawColor(renderer_, barColor);
    SDL_RenderClear(renderer_);
    const Pose toOutput = screenToOutput();
    for (const Camera* camera : DrawList::cameras()) paint(*camera, toOutput);
    SDL_RenderSetClipRect(renderer_, nullptr);

    const SceneLoader& scenes = Runtime::current().scenes;
    if (const SceneDefinition& coming = scenes.comingOrLoaded(); std::exchange(artScene_, &coming) != &coming) {
        wantedArt_.clear();
        for (const std::string& folder : coming.art)
            std::ranges::copy(sharedPagesOf(folder), std::back_inserter(wantedArt_));
    }
    textures_.endFrame(wantedArt_, std::exchange(sceneLoads_, scenes.loadCount()) != scenes.loadCount());
}

void Painter::paint(const Camera& camera, const Pose& toOutput) {
    const Bounds area = toOutput.apply(camera.screenArea());
    const SDL_Rect clip = toSdl(area.min(), area.max());
    SDL_RenderSetClipRect(renderer_, &clip);
    if (camera.background) {
        setDrawColor(renderer_, *camera.background);
        SDL_RenderFillRect(renderer_, &clip);
    }
    list_.collect(camera);
    for (const DrawList::Item& item : list_.items()) paint(item, toOutput);
    flush();
}

void Painter::paint(const DrawList::Item& item, const Pose& toOutput) {
    DrawList::Item quad = item;
    quad.pose = toOutput * item.pose;
    if (item.image && item.image->half) preferHalfSize(quad);
    const Textures::Texture& texture =
        item.label ? textures_.of(*item.label, toOutput.xAxis.x * letteringFactor(item.pose.scale().x))
                   : textures_.of(*quad.image);
    if (!texture.handle) return;
    if (item.label) {
        quad.pose = quad.pose * Pose{{texture.box.size.x, 0}, {0, texture.box.size.y}, texture.box.centre};
        quad.region = {0, 0, texture.size.x, texture.size.y};
    }
    software_ ? copy(texture, quad) : batch(texture, quad);
}

// A change of texture costs more than many quads, so a quad joins an earlier batch of its kind when nothing drawn since
// then overlaps it.
Painter::Batch& Painter::batchFor(SDL_Texture* texture, SDL_BlendMode blend, const Bounds& area) {
    constexpr std::size_t farthestBack = 24;
    for (std::size_t back = 1; back <= std::min(batchCount_, farthestBack); ++back) {
        Batch& earlier = batches_[batchCount_ - back];
        if (earlier.texture == texture && earlier.blend == blend) {
            earlier.area = joined(earlier.area, area);
            return earlier;
        }
        if (earlier.area.overlaps(area)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& fresh = batches_[batchCount_++];
    fresh.texture = texture;
    fresh.blend = blend;
    fresh.area = area;
    fresh.vertices.clear();
    return fresh;
}

void Painter::batch(const Textures::Texture& texture, const DrawList::Item& quad) {
    Batch& batch = batchFor(texture.handle.get(), blendModeOf(texture, quad), quad.pose.apply(Bounds{{}, {1, 1}}));
    const SDL_Color color = toSdl(quad.color);
    const auto corner = [&](Vec2 unit, float u, float v) {
        const Vec2 place = quad.pose.apply(unit);
        return SDL_Vertex{{place.x, place.y}, color, {u / texture.size.x, v / texture.size.y}};
    };
    const auto [left, top, right, bottom] = quad.region;
    const SDL_Vertex topRight = corner({0.5f, 0.5f}, right, top), bottomLeft = corner({-0.5f, -0.5f}, left, bottom);
    batch.vertices.insert(batch.vertices.end(), {corner({-0.5f, 0.5f}, left, top), topRight, bottomLeft, bottomLeft,
                                                 topRight, corner({0.5f, -0.5f}, right, bottom)});
}

void Painter::flush() {
    for (const Batch& batch : std::span(batches_).first(std::exchange(batchCount_, 0))) {
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           nullptr, 0);
    }
}

// The software renderer filters rectangles that it copies, but not triangles.
void Painter::copy(const Textures::Texture& texture, const DrawList::Item& quad) {
    const SDL_Color color = toSdl(quad.color);
    SDL_Texture* handle = texture.handle.get();
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    SDL_SetTextureBlendMode(handle, blendModeOf(texture, quad));

    const Pose& pose = quad.pose;
    const SDL_Rect source = toSdl({quad.region.left, quad.region.top}, {quad.region.right, quad.region.bottom});
    const SDL_Rect target = toSdl(pose.origin - pose.scale() / 2.f, pose.origin + pose.scale() / 2.f);
    const double angle = std::atan2(pose.xAxis.y, pose.xAxis.x) / radiansPerDegree;
    // The output's y runs down, so it is the unmirrored quad whose determinant is negative.
    const SDL_RendererFlip flip = pose.determinant() < 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    SDL_RenderCopyEx(renderer_, handle, &source, &target, angle, nullptr, flip);
}

}  // namespace tarnwick
