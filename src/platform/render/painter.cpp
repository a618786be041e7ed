#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <limits>
#include <span>
#include <tuple>

#include "platform/render/bands.h"
#include "platform/render/stretching.h"
#include "platform/render/turning.h"
#include "platform/scene/scene_loader.h"

namespace tarnwick {
namespace {

constexpr Color barColor = rgb(0x1d1230);

// The most pixels of kept pictures of what lies under a change, some 1.2 MB, besides one under a large turning light.
constexpr double mostPixelsKeptUnder = 0.3e6;
// A light that turns, or a veil that fades, over this share of the window or more has what lies under it kept whatever
// its size, where it lies over pictures that stay as they are.
constexpr double largeShareOfTheWindow = 0.3;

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

// Art is drawn for a screen twice the usual window, and every page also comes at half size, which is the size of its
// design. Each page is kept at one size, chosen by the window's scale: where a design pixel takes no more than one of
// the window's, the half-size page draws as sharply as the whole one, in a quarter of the memory. A backdrop, which is
// drawn at about the window's size whatever its design, takes its half-size copy while that is stretched by no more
// than 1.15. A folder whose sprites are drawn far larger than their design, such as the light's rays, is kept whole.
constexpr float mostZoomOfHalfSize = 1.001f, mostMagnificationOfHalfBackdrop = 1.15f;

void preferHalfSize(DrawList::Item& quad, float zoom) {
    const auto [left, top, right, bottom] = quad.region;
    if (quad.image->spriteCount == 1) {
        const Vec2 magnification = quad.pose.scale() / (Vec2{right - left, bottom - top} / 2.f);
        if (std::max(magnification.x, magnification.y) > mostMagnificationOfHalfBackdrop) return;
    } else if (zoom > mostZoomOfHalfSize || quad.image->keptWhole) {
        return;
    }
    quad.image = quad.image->half.get();
    quad.region = {left / 2, top / 2, right / 2, bottom / 2};
}

// The size at which a page that holds many sprites is kept.
const Image* sharedPageAt(const Image* page, float zoom) {
    return zoom > mostZoomOfHalfSize || page->keptWhole ? page : page->half.get();
}

bool sameRegion(const Region& a, const Region& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

float angleOf(const Pose& quad) {
    return std::atan2(quad.xAxis.y, quad.xAxis.x) / radiansPerDegree;
}

bool isPlain(const Pose& quad) {
    return quad.xAxis.y == 0 && quad.yAxis.x == 0 && quad.determinant() < 0;
}

// The pixels that a copy may touch: a plain one its target's, a turned or mirrored one its box's, and some more for
// the rounding of the picture that it is turned in.
SDL_Rect boxOf(const Pose& quad) {
    if (isPlain(quad)) return toSdl(quad.origin - quad.scale() / 2.f, quad.origin + quad.scale() / 2.f);
    const Bounds box = quad.apply(Bounds{{}, {1, 1}});
    const auto least = glm::floor(box.min()) - 3.f, most = glm::ceil(box.max()) + 3.f;
    return {static_cast<int>(least.x), static_cast<int>(least.y), static_cast<int>(most.x - least.x),
            static_cast<int>(most.y - least.y)};
}

// Whether the software renderer draws a part of the quad as it would draw that part of the whole: so for copies that
// are not stretched, for turned and mirrored ones, which it draws whole first, and for those that it stretches whole
// because they reach past the window.
bool cutsExactly(const DrawList::Item& quad, SDL_Point output) {
    const Pose& pose = quad.pose;
    const SDL_Rect source = toSdl({quad.region.left, quad.region.top}, {quad.region.right, quad.region.bottom});
    const SDL_Rect target = toSdl(pose.origin - pose.scale() / 2.f, pose.origin + pose.scale() / 2.f);
    const bool plain = isPlain(pose);
    const bool reachesOut =
        target.x < 0 || target.y < 0 || target.x + target.w > output.x || target.y + target.h > output.y;
    return !plain || (source.w == target.w && source.h == target.h) || reachesOut;
}

// What the software renderer is given to copy a quad: it draws the same pixels whenever these are the same.
Painter::Placement placementOf(const DrawList::Item& quad) {
    const Pose& pose = quad.pose;
    return {.source = toSdl({quad.region.left, quad.region.top}, {quad.region.right, quad.region.bottom}),
            .target = toSdl(pose.origin - pose.scale() / 2.f, pose.origin + pose.scale() / 2.f),
            .angle = std::atan2(pose.xAxis.y, pose.xAxis.x) / radiansPerDegree,
            // The output's y runs down, so it is the unmirrored quad whose determinant is negative.
            .flip = pose.determinant() < 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL};
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

float resolutionOf(const DrawList::Item& label, const Pose& toOutput) {
    return toOutput.xAxis.x * letteringFactor(label.pose.scale().x);
}

// The pixels of the clip that a quad covers, taking a turned quad's share of its box to be its share of the part
// clipped.
double filledBy(const Pose& quad, const SDL_Rect& clip) {
    const Bounds box = quad.apply(Bounds{{}, {1, 1}});
    const Vec2 least = glm::max(box.min(), Vec2{clip.x, clip.y}),
               most = glm::min(box.max(), Vec2{clip.x + clip.w, clip.y + clip.h});
    if (least.x >= most.x || least.y >= most.y) return 0;
    const double boxArea = static_cast<double>(box.size.x) * box.size.y;
    return std::abs(quad.determinant()) * (static_cast<double>(most.x - least.x) * (most.y - least.y)) / boxArea;
}

// How a texture is tinted and blended as it is copied.
struct CopyLook {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;

    static CopyLook of(SDL_Texture* texture) {
        CopyLook look;
        SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b);
        SDL_GetTextureAlphaMod(texture, &look.a);
        SDL_GetTextureBlendMode(texture, &look.blend);
        return look;
    }
    void applyTo(SDL_Texture* texture) const {
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
    }
    bool plain() const { return blend == SDL_BLENDMODE_NONE && std::min({r, g, b, a}) == 255; }
};

// How a region is stretched into a picture of its own: as SDL stretches one before it turns it, or by the call that
// draws every copy.
enum class Stretch { BeforeTurning, AsCopied };

// Stretches a region of `from` over the whole of `into`, neither tinted nor blended, and leaves `from` as it was and
// the window as the target again, cut to `clip`.
void stretchPlainly(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect& source, SDL_Texture* into,
                    SDL_Point size, const SDL_Rect& clip, Stretch how) {
    const CopyLook look = CopyLook::of(from);
    CopyLook{}.applyTo(from);
    SDL_SetRenderTarget(renderer, into);
    const SDL_Rect whole{0, 0, size.x, size.y};
    if (how == Stretch::BeforeTurning)
        SDL_RenderCopy(renderer, from, &source, &whole);
    else
        SDL_RenderCopyEx(renderer, from, &source, &whole, 0, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, &clip);
    look.applyTo(from);
}

}  // namespace

Textures::Reading Painter::readArtInSight(SDL_Point output) {
    const Pose toOutput = screenToOutput(output);
    DrawList list;
    std::vector<const Image*> images;
    const std::vector<const Camera*> cameras = DrawList::cameras();
    list.collect(cameras);
    for (std::size_t camera = 0; camera < cameras.size(); ++camera) {
        for (const DrawList::Item& item : list.items(camera)) {
            if (!item.image || item.image->pixels) continue;
            DrawList::Item quad = item;
            quad.pose = toOutput * item.pose;
            if (item.image->half) preferHalfSize(quad, toOutput.xAxis.x);
            if (std::ranges::find(images, quad.image) == images.end()) images.push_back(quad.image);
        }
    }
    return Textures::read(images);
}

Painter::Painter(SDL_Renderer* renderer, Textures::Reading readAhead)
    : renderer_(renderer), textures_(renderer, std::move(readAhead)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Pose Painter::screenToOutput() const {
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    return screenToOutput(output);
}

Pose Painter::screenToOutput(SDL_Point outputPixels) {
    const Vec2 output{outputPixels.x, outputPixels.y}, screen = screenSize();
    const float zoom = std::min(output.x / screen.x, output.y / screen.y);
    return {{zoom, 0}, {0, -zoom}, (output + Vec2{-screen.x, screen.y} * zoom) / 2.f};
}

Vec2 Painter::toScreen(Vec2 output) const {
    return screenToOutput().unapply(output).value_or(Vec2{0});
}

void Painter::collect(Shown& frame, const Pose& toOutput) {
    SDL_GetRendererOutputSize(renderer_, &frame.output.x, &frame.output.y);
    frame.zoom = toOutput.xAxis.x;
    frame.clips.clear();
    frame.backgrounds.clear();
    frame.ends.clear();
    frame.items.clear();
    frame.texts.resize(0);
    frame.boxes.clear();
    frame.cutExactly.clear();
    frame.drawn.clear();
    pictures_.clear();
    const std::vector<const Camera*> cameras = DrawList::cameras();
    list_.collect(cameras);
    for (std::size_t camera = 0; camera < cameras.size(); ++camera) {
        const Bounds area = toOutput.apply(cameras[camera]->screenArea());
        frame.clips.push_back(toSdl(area.min(), area.max()));
        frame.backgrounds.push_back(cameras[camera]->background);
        const std::vector<DrawList::Item>& items = list_.items(camera);
        std::ranges::copy(items, std::back_inserter(frame.items));
        frame.ends.push_back(frame.items.size());
        for (const DrawList::Item& item : items) {
            std::string& text = frame.texts.emplace_back();
            DrawList::Item quad = item;
            quad.pose = toOutput * item.pose;
            if (item.image && item.image->half) preferHalfSize(quad, frame.zoom);
            const void* picture = quad.image;
            if (item.label) {
                text.assign(reinterpret_cast<const char*>(&item.label->style), sizeof item.label->style);
                text += item.label->text;
                const Textures::Texture& lettered = textures_.of(*item.label, resolutionOf(item, toOutput));
                picture = lettered.handle.get();
                quad.pose = quad.pose * Pose{{lettered.box.size.x, 0}, {0, lettered.box.size.y}, lettered.box.centre};
                quad.region = {0, 0, lettered.size.x, lettered.size.y};
            }
            frame.boxes.push_back(item.label ? boxOf(quad.pose) : reachedBox(quad));
            if (quad.image && SDL_HasIntersection(&frame.boxes.back(), &frame.clips.back()))
                pictures_.push_back(quad.image);
            frame.cutExactly.push_back(cutsExactly(quad, frame.output));
            frame.drawn.push_back({.picture = picture,
                                   .place = placementOf(quad),
                                   .color = toSdl(quad.color),
                                   .full = quad.color.a >= 1});
        }
    }
    textures_.readAll(pictures_);
}

// How many of a frame's first items lie under a veil that darkens the whole window by half or more, such as the map's
// under a popup: the veil's place among them, or none.
std::size_t Painter::veiledIn(const Shown& frame) {
    constexpr Uint8 halfDark = 128;
    const SDL_Rect window{0, 0, frame.output.x, frame.output.y};
    for (std::size_t i = frame.items.size(), camera = frame.ends.size(); i-- > 0;) {
        while (camera > 0 && frame.ends[camera - 1] > i) --camera;
        const Drawn& drawn = frame.drawn[i];
        if (drawn.place.source.w != 1 || drawn.place.source.h != 1 || drawn.place.angle != 0 ||
            drawn.color.a < halfDark || frame.items[i].blend != Blend::Normal)
            continue;
        SDL_Rect covered{}, seen{};
        if (SDL_IntersectRect(&frame.boxes[i], &window, &covered) && covered == window &&
            SDL_IntersectRect(&frame.clips[camera], &window, &seen) && seen == window)
            return i;
    }
    return 0;
}

// Slow decoration, whose corners have moved by less than a pixel a frame, or whose centre and size have and which has
// turned by less than a degree a frame, such as a drifting cloud or a slowly turning light, may be drawn at a third of
// the rate; so may whatever moves under a veil that darkens the window by half, such as the map's figures behind a
// popup, where the eye is on the popup. Anything quicker over it, and anything new, is drawn in every frame.
//
// How far the picture has come from another: the most that any corner of anything drawn has moved, in output pixels,
// and the most that any colour has changed. Infinite when a text or a region differs, and the whole picture when what
// is drawn differs, or its order, the cameras or the window.
Painter::Change Painter::changeBetween(const Shown& a, const Shown& b, float frames) {
    constexpr float slowMotion = 1, slowTurn = 1, slowColorChange = 4.f / 255;
    constexpr float all = std::numeric_limits<float>::infinity();
    constexpr Change whole{.motion = all, .color = 1, .slow = false, .structural = true};
    // A label's reach is not known before it is lettered; this is about a word's.
    constexpr Vec2 labelReach{50, 15};
    if (a.output.x != b.output.x || a.output.y != b.output.y || a.zoom != b.zoom || a.ends != b.ends ||
        a.backgrounds != b.backgrounds || a.items.size() != b.items.size())
        return whole;
    if (!std::ranges::equal(a.clips, b.clips, [](const SDL_Rect& p, const SDL_Rect& q) {
            return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
        }))
        return whole;
    Change change;
    const std::size_t veiled = veiledIn(a);
    float quickColor = 0;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        const DrawList::Item &p = a.items[i], &q = b.items[i];
        if (p.image != q.image || p.label != q.label || p.blend != q.blend || p.sortingOrder != q.sortingOrder)
            return whole;
        const bool underVeil = i < veiled;
        // A new text, or a picture cut anew by a clip.
        if (a.texts[i] != b.texts[i] || !sameRegion(p.region, q.region)) {
            change.motion = std::numeric_limits<float>::infinity();
            change.slow = change.slow && underVeil;
            continue;
        }
        const Vec2 reach = p.label ? labelReach : Vec2{0.5f};
        const Vec2 drifted =
            glm::abs(p.pose.origin - q.pose.origin) + glm::abs(p.pose.scale() - q.pose.scale()) * reach;
        const float turned = std::abs(std::remainder(angleOf(p.pose) - angleOf(q.pose), 360.f));
        float cornerMotion = 0;
        for (const Vec2 corner : {reach, -reach, Vec2{reach.x, -reach.y}, Vec2{-reach.x, reach.y}}) {
            const Vec2 moved = glm::abs(p.pose.apply(corner) - q.pose.apply(corner));
            cornerMotion = std::max({cornerMotion, moved.x * a.zoom, moved.y * a.zoom});
        }
        change.motion = std::max(change.motion, cornerMotion);
        const float drift = std::max(drifted.x, drifted.y) * a.zoom;
        change.slow = change.slow && (underVeil || cornerMotion < slowMotion * frames ||
                                      (drift < slowMotion * frames && turned < slowTurn * frames));
        const Color c = p.color, d = q.color;
        const float colorChange =
            std::max({std::abs(c.r - d.r), std::abs(c.g - d.g), std::abs(c.b - d.b), std::abs(c.a - d.a)});
        change.color = std::max(change.color, colorChange);
        if (!underVeil) quickColor = std::max(quickColor, colorChange);
    }
    change.slow = change.slow && quickColor < slowColorChange * frames;
    return change;
}

// Whether the first thing drawn in the area is an opaque picture that covers all of it, such as a backdrop, which
// leaves nothing of what was filled in before it.
bool Painter::coveredFirst(const SDL_Rect& area) {
    std::size_t begin = 0;
    for (std::size_t camera = 0; camera < shown_.ends.size(); begin = shown_.ends[camera++]) {
        if (!SDL_HasIntersection(&shown_.clips[camera], &area)) continue;
        SDL_Rect inside{};
        if (begin == shown_.ends[camera] || !SDL_IntersectRect(&shown_.clips[camera], &area, &inside) ||
            !(inside == area))
            return false;
        const DrawList::Item& item = shown_.items[begin];
        const Drawn& drawn = shown_.drawn[begin];
        if (item.label || item.blend != Blend::Normal || !drawn.full || drawn.place.angle != 0 ||
            drawn.place.flip != SDL_FLIP_NONE || !SDL_IntersectRect(&drawn.place.target, &area, &inside) ||
            !(inside == area))
            return false;
        const Textures::Texture& texture = textures_.of(*static_cast<const Image*>(drawn.picture));
        return (texture.handle || texture.pixels) && texture.opaque;
    }
    return false;
}

// Kept pictures of what lies under a change stay while everything that they hold is drawn where it was, in the same
// order. What moves under one, such as a balloon drifting behind a popup's corner, is drawn again in a place of its
// own, and the kept picture is brought up to date there as it is drawn.
void Painter::keepUnderneath(const std::optional<Match>& match) {
    // Long enough for a light that turns on every third step.
    constexpr std::int64_t framesThatCopiesLinger = 30;
    const std::size_t now = shown_.items.size(), before = coming_.items.size();
    match_ = match.value_or(Match{});
    std::erase_if(underneath_, [&](const Underneath& each) {
        return !match || counts_.frames - each.lastDrawn > framesThatCopiesLinger ||
               (each.items > match->head && each.items < before - match->tail);
    });
    // What came or went below one that ends among those matched from the end moves its end along.
    for (Underneath& each : underneath_) {
        if (each.items > match_.head) each.items = each.items + now - before;
        each.patched.clear();
    }
}

// Whether any of the first `items` of those shown has changed within `area` since the frame before, where it is or
// where it was, other than where a place drawn already in this frame has brought `kept` up to date.
bool Painter::changedUnder(std::size_t items, const SDL_Rect& area, const Underneath* kept) const {
    const std::size_t now = shown_.items.size(), before = coming_.items.size();
    const auto touches = [&](const SDL_Rect& box) {
        SDL_Rect part{}, inside{};
        if (!SDL_IntersectRect(&box, &area, &part)) return false;
        return !kept || (SDL_IntersectRect(&part, &kept->area, &part) &&
                         std::ranges::none_of(kept->patched, [&](const SDL_Rect& done) {
                             return SDL_IntersectRect(&done, &part, &inside) && inside == part;
                         }));
    };
    for (std::size_t i = 0; i < items; ++i) {
        if (stillItems_[i]) continue;
        if (touches(shown_.boxes[i])) return true;
        if (i < match_.head && touches(coming_.boxes[i])) return true;
        if (i >= now - match_.tail && touches(coming_.boxes[i + before - now])) return true;
    }
    // What went, or was drawn elsewhere in the order.
    if (items > match_.head)
        for (std::size_t j = match_.head; j < before - match_.tail; ++j)
            if (touches(coming_.boxes[j])) return true;
    return false;
}

// A place drawn again in frame after frame, such as that of a turning light over a popup, is drawn from a kept picture
// of what lies under its change, where there is one that holds it. Otherwise, when two or more still pictures lie under
// that change, such as the map's backdrop and what lies on it under the challenges button's light, the place is drawn a
// little wider, and that picture kept: copied, it costs less than the backdrop stretched again. The change is the first
// that covers a tenth of the place, or else the first of all: what moves at its edge under it, such as a swaying tree
// at the corner of a popup over the map, is kept with it and brought up to date where it moves. `keep` says, for each
// place, after how many pictures it is to be kept. The places that such a picture holds come last, once those of what
// moves under them have brought it up to date.
std::vector<SDL_Rect> Painter::withUnderneath(std::vector<SDL_Rect> damage,
                                              std::vector<std::optional<std::size_t>>& keep) {
    constexpr int margin = 16;
    constexpr std::size_t fewest = 2;
    constexpr double mostPixels = mostPixelsKeptUnder;
    constexpr double leastShare = 0.1;
    const auto size = [](const SDL_Rect& area) { return static_cast<double>(area.w) * area.h; };
    double kept = 0;
    for (const Underneath& each : underneath_)
        if (!each.large) kept += size(each.area);
    const SDL_Rect window{0, 0, shown_.output.x, shown_.output.y};
    const auto heldBy = [this](const SDL_Rect& area) {
        return std::ranges::any_of(underneath_, [&](const Underneath& each) {
            SDL_Rect inside{};
            return SDL_IntersectRect(&each.area, &area, &inside) && inside == area;
        });
    };
    const auto hasBackgroundAt = [this](const SDL_Rect& area) {
        for (std::size_t camera = 0; camera < shown_.ends.size(); ++camera)
            if (SDL_HasIntersection(&shown_.clips[camera], &area)) return shown_.backgrounds[camera].has_value();
        return false;
    };
    // One copy is made in a frame, and one under a large light besides.
    bool madeOne = false, madeLarge = false;
    keep.assign(damage.size(), std::nullopt);
    for (std::size_t d = 0; d < damage.size(); ++d) {
        SDL_Rect& area = damage[d];
        if (heldBy(area) || (madeOne && madeLarge)) continue;
        SDL_Rect wider{area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin};
        if (!SDL_IntersectRect(&wider, &window, &wider)) continue;
        // The camera's colour, where it is drawn, counts as a picture under the change.
        std::size_t under = hasBackgroundAt(wider) && !coveredFirst(wider) ? 1 : 0, first = 0;
        std::optional<std::pair<std::size_t, std::size_t>> firstChange;  // Its place, and the still ones under it.
        for (; first < shown_.items.size(); ++first) {
            SDL_Rect part{};
            if (!SDL_IntersectRect(&shown_.boxes[first], &wider, &part)) continue;
            if (stillItems_[first]) {
                ++under;
                continue;
            }
            if (!firstChange) firstChange = {first, under};
            if (size(part) >= leastShare * size(area)) break;
        }
        if (first == shown_.items.size()) {
            if (!firstChange) continue;
            std::tie(first, under) = *firstChange;
        }
        if (under < fewest) continue;
        // A turning picture's box grows and shrinks with its angle: the copy holds the most that it may take. One that
        // turns over a large part of the window, such as the opening's rays, or a veil that fades over it, such as a
        // level's while its goals come, has what lies under it kept whatever its size, one such at a time: it would
        // otherwise be drawn whole in every frame.
        const Placement& place = shown_.drawn[first].place;
        if (place.angle != 0) {
            const float across = reachOf(shown_.drawn[first].picture, place.source) *
                                 std::hypot(static_cast<float>(place.target.w), static_cast<float>(place.target.h));
            const int side = static_cast<int>(std::ceil(across)) + 2 * margin;
            const SDL_Rect& box = shown_.boxes[first];
            const SDL_Rect reach{box.x + box.w / 2 - side / 2, box.y + box.h / 2 - side / 2, side, side};
            SDL_UnionRect(&wider, &reach, &wider);
            if (!SDL_IntersectRect(&wider, &window, &wider)) continue;
        }
        SDL_Rect shown{};
        const bool covers = SDL_IntersectRect(&shown_.boxes[first], &window, &shown) &&
                            size(shown) >= largeShareOfTheWindow * size(window);
        const bool large = (place.angle != 0 || covers) && size(wider) > mostPixels;
        if (large ? madeLarge || std::ranges::any_of(underneath_, [&](const Underneath& each) { return each.large; })
                  : madeOne || kept + size(wider) > mostPixels)
            continue;
        area = wider;
        keep[d] = first;
        (large ? madeLarge : madeOne) = true;
    }
    std::vector<std::size_t> order(damage.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_partition(order, [&](std::size_t i) { return !heldBy(damage[i]); });
    std::vector<SDL_Rect> areas;
    std::vector<std::optional<std::size_t>> keeps;
    for (const std::size_t i : order) {
        areas.push_back(damage[i]);
        keeps.push_back(keep[i]);
    }
    keep = std::move(keeps);
    return areas;
}

// The places within `area` where any of the first `items` of those shown has changed since the frame before, where it
// is and where it was.
std::vector<SDL_Rect> Painter::changesUnder(std::size_t items, const SDL_Rect& area) const {
    const std::size_t now = shown_.items.size(), before = coming_.items.size();
    std::vector<SDL_Rect> found;
    const auto add = [&](const SDL_Rect& box) {
        if (SDL_Rect part{}; SDL_IntersectRect(&box, &area, &part)) found.push_back(part);
    };
    for (std::size_t i = 0; i < items; ++i) {
        if (stillItems_[i]) continue;
        add(shown_.boxes[i]);
        if (i < match_.head) add(coming_.boxes[i]);
        if (i >= now - match_.tail) add(coming_.boxes[i + before - now]);
    }
    if (items > match_.head)
        for (std::size_t j = match_.head; j < before - match_.tail; ++j) add(coming_.boxes[j]);
    return found;
}

// A place held by a kept picture, such as the loading screen's under its turning rays, where something small under
// the picture has changed, such as the windmill's sails, would be drawn whole from the bottom up. The places of those
// changes are drawn first instead, each bringing the kept picture up to date there, so that the rest of the place is
// then drawn from it.
void Painter::splitAroundChangesUnder(std::vector<SDL_Rect>& areas,
                                      std::vector<std::optional<std::size_t>>& keep) const {
    constexpr double mostShare = 0.25;
    constexpr std::size_t mostPlaces = 8;
    const auto size = [](const SDL_Rect& area) { return static_cast<double>(area.w) * area.h; };
    std::vector<SDL_Rect> split;
    std::vector<std::optional<std::size_t>> splitKeep;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const SDL_Rect& area = areas[i];
        const auto held = std::ranges::find_if(underneath_, [&](const Underneath& each) {
            SDL_Rect inside{};
            return SDL_IntersectRect(&each.area, &area, &inside) && inside == area;
        });
        if (!keep[i] && held != underneath_.end()) {
            const std::vector<SDL_Rect> changes = changesUnder(held->items, area);
            double changed = 0;
            for (const SDL_Rect& each : changes) changed += size(each);
            if (!changes.empty() && changes.size() <= mostPlaces && changed <= mostShare * size(area))
                for (const SDL_Rect& each : changes) {
                    split.push_back(each);
                    splitKeep.emplace_back();
                }
        }
        split.push_back(area);
        splitKeep.push_back(keep[i]);
    }
    areas = std::move(split);
    keep = std::move(splitKeep);
}

void Painter::paintWithin(const SDL_Rect& area, const Pose& toOutput, std::optional<std::size_t> keepUnder) {
    SDL_RenderSetClipRect(renderer_, &area);
    // Drawn from the first picture that the kept one does not hold.
    std::size_t from = 0;
    auto held = keepUnder ? underneath_.end() : std::ranges::find_if(underneath_, [&](const Underneath& each) {
        SDL_Rect inside{};
        return SDL_IntersectRect(&each.area, &area, &inside) && inside == area &&
               !changedUnder(each.items, area, &each);
    });
    if (held != underneath_.end() && !copyKept(*held, area)) held = underneath_.end();
    bool covered = false;
    if (held != underneath_.end()) {
        counts_.pixels += static_cast<double>(area.w) * area.h;
        from = held->items;
        held->lastDrawn = counts_.frames;
    } else {
        covered = software_ && coveredFirst(area);
        if (!covered) {
            setDrawColor(renderer_, barColor);
            fill(area);
        }
    }
    // The kept pictures to bring up to date where something under them has changed in this place, once what they hold
    // is drawn: by index of the first picture that they do not hold, each the part of it in this place.
    struct Due {
        std::size_t items;
        Underneath* kept;  // None for the picture being made.
        SDL_Rect part;
    };
    std::vector<Due> due;
    if (keepUnder) due.push_back({*keepUnder, nullptr, area});
    const Underneath* base = held != underneath_.end() ? &*held : nullptr;
    for (Underneath& each : underneath_) {
        SDL_Rect part{};
        if (&each == base || !SDL_IntersectRect(&each.area, &area, &part) || !changedUnder(each.items, part)) continue;
        if (each.items >= from)
            due.push_back({each.items, &each, part});
        else
            each.stale = true;
    }
    std::ranges::sort(due, {}, &Due::items);
    std::size_t nextDue = 0;
    std::vector<Underneath> made;
    const auto keepIfDue = [&](std::size_t next) {
        for (; nextDue < due.size() && due[nextDue].items <= next; ++nextDue) {
            flush();
            const Due& one = due[nextDue];
            const SDL_Rect& part = one.part;
            if (one.kept) {
                Underneath& kept = *one.kept;
                Uint32* corner = kept.pixels.data() + static_cast<std::ptrdiff_t>(part.y - kept.area.y) * kept.area.w +
                                 (part.x - kept.area.x);
                if (readWindow(part, corner, kept.area.w))
                    kept.patched.push_back(part);
                else
                    kept.stale = true;
                continue;
            }
            WindowCopy pixels(static_cast<std::size_t>(part.w) * part.h);
            if (!readWindow(part, pixels.data(), part.w)) continue;
            made.push_back({part,
                            one.items,
                            std::move(pixels),
                            {part},
                            false,
                            counts_.frames,
                            static_cast<double>(part.w) * part.h > mostPixelsKeptUnder});
        }
    };
    std::size_t begin = 0;
    for (std::size_t camera = 0; camera < shown_.ends.size(); ++camera) {
        const std::size_t end = shown_.ends[camera];
        const bool heldHere = end <= from;
        if (heldHere || !SDL_IntersectRect(&shown_.clips[camera], &area, &clip_)) {
            if (!heldHere && end > 0) keepIfDue(end - 1);
            begin = end;
            continue;
        }
        keepIfDue(begin);
        SDL_RenderSetClipRect(renderer_, &clip_);
        // The first camera to meet the area is the one whose picture covers it.
        const bool coveredHere = std::exchange(covered, false);
        if (const auto& background = shown_.backgrounds[camera]; background && !coveredHere && begin >= from) {
            setDrawColor(renderer_, *background);
            fill(clip_);
        }
        for (begin = std::max(begin, from); begin < end; ++begin) {
            SDL_Rect part{};
            if (!SDL_IntersectRect(&shown_.boxes[begin], &clip_, &part)) continue;
            keepIfDue(begin);
            const bool whole = part.w == shown_.boxes[begin].w && part.h == shown_.boxes[begin].h;
            cutOut_ = !whole && !shown_.cutExactly[begin];
            paint(shown_.items[begin], toOutput);
        }
        cutOut_ = false;
        flush();
    }
    keepIfDue(std::numeric_limits<std::size_t>::max());
    std::ranges::move(made, std::back_inserter(underneath_));
}

std::optional<Painter::Match> Painter::matchBetween(const Shown& now, const Shown& before) {
    const auto sameRect = [](const SDL_Rect& p, const SDL_Rect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    if (now.output.x != before.output.x || now.output.y != before.output.y || now.zoom != before.zoom ||
        now.backgrounds != before.backgrounds || !std::ranges::equal(now.clips, before.clips, sameRect))
        return {};
    const auto cameraOf = [](const Shown& frame, std::size_t i) { return std::ranges::upper_bound(frame.ends, i); };
    const auto sameThing = [&](std::size_t i, std::size_t j) {
        const DrawList::Item &p = now.items[i], &q = before.items[j];
        return p.image == q.image && p.label == q.label && p.blend == q.blend && p.sortingOrder == q.sortingOrder &&
               cameraOf(now, i) - now.ends.begin() == cameraOf(before, j) - before.ends.begin();
    };
    const std::size_t n = now.items.size(), m = before.items.size();
    Match match;
    while (match.head < std::min(n, m) && sameThing(match.head, match.head)) ++match.head;
    while (match.tail < std::min(n, m) - match.head && sameThing(n - 1 - match.tail, m - 1 - match.tail)) ++match.tail;
    return match;
}

// Whether item `i` of `now` is drawn exactly as item `j` of `before` was: with the software renderer, whether it is
// given the same to copy, since it places and turns a copy by whole pixels and by its angle alone.
bool Painter::lookAlike(const Shown& now, std::size_t i, const Shown& before, std::size_t j, bool software) {
    const DrawList::Item &p = now.items[i], &q = before.items[j];
    if (now.texts[i] != before.texts[j] || p.blend != q.blend) return false;
    if (software) {
        const Drawn &a = now.drawn[i], &b = before.drawn[j];
        return a.picture == b.picture && a.place.source == b.place.source && a.place.target == b.place.target &&
               a.place.angle == b.place.angle && a.place.flip == b.place.flip && a.color.r == b.color.r &&
               a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.full == b.full;
    }
    const SDL_Rect &a = now.boxes[i], &b = before.boxes[j];
    return sameRegion(p.region, q.region) && p.pose.xAxis == q.pose.xAxis && p.pose.yAxis == q.pose.yAxis &&
           p.pose.origin == q.pose.origin && p.color.r == q.color.r && p.color.g == q.color.g &&
           p.color.b == q.color.b && p.color.a == q.color.a && a == b;
}

void Painter::findStill(const Shown& now, const Shown& before, std::vector<bool>& still, bool software) {
    const std::size_t n = now.items.size(), m = before.items.size();
    still.assign(n, false);
    const std::optional<Match> match = matchBetween(now, before);
    if (!match) return;
    for (std::size_t i = 0; i < match->head; ++i) still[i] = lookAlike(now, i, before, i, software);
    for (std::size_t k = 1; k <= match->tail; ++k) still[n - k] = lookAlike(now, n - k, before, m - k, software);
}

// The rectangles of output pixels where `now` differs from `before` in any way, each joined with those that it
// overlaps where the two together take no more room than each apart: none when the whole picture is to be drawn, and
// empty when nothing is. What came or went, or was drawn in another order, is drawn again where it is and where it
// was. Rectangles that only touch, such as a turning light's and a swaying tree's at its corner, are drawn one after
// the other, the pixels that they share twice, each time whole from the bottom up.
std::optional<std::vector<SDL_Rect>> Painter::damageBetween(const Shown& now, const Shown& before,
                                                            const std::vector<bool>& still) {
    // Beyond this share of the window, drawing it whole costs no more, unless a light turns over a third of it or more,
    // such as the opening's rays: the place that it turns in is drawn from a kept picture of what lies under it.
    constexpr double mostShare = 0.6;
    const std::optional<Match> match = matchBetween(now, before);
    if (!match) return {};
    std::vector<SDL_Rect> damage;
    const auto size = [](const SDL_Rect& area) { return static_cast<double>(area.w) * area.h; };
    const auto add = [&damage, &size](SDL_Rect area) {
        for (bool joined = true; joined;) {
            joined = false;
            for (auto other = damage.begin(); other != damage.end(); ++other) {
                SDL_Rect both{};
                if (!SDL_HasIntersection(&area, &*other)) continue;
                SDL_UnionRect(&area, &*other, &both);
                if (size(both) > size(area) + size(*other)) continue;
                area = both;
                damage.erase(other);
                joined = true;
                break;
            }
        }
        damage.push_back(area);
    };
    const std::size_t n = now.items.size(), m = before.items.size();
    for (std::size_t i = 0; i < match->head; ++i)
        if (!still[i]) {
            add(before.boxes[i]);
            add(now.boxes[i]);
        }
    for (std::size_t k = 1; k <= match->tail; ++k)
        if (!still[n - k]) {
            add(before.boxes[m - k]);
            add(now.boxes[n - k]);
        }
    for (std::size_t i = match->head; i < n - match->tail; ++i) add(now.boxes[i]);
    for (std::size_t j = match->head; j < m - match->tail; ++j) add(before.boxes[j]);
    const SDL_Rect window{0, 0, now.output.x, now.output.y};
    double area = 0;
    for (SDL_Rect& each : damage) {
        if (!SDL_IntersectRect(&each, &window, &each)) each = {};
        area += static_cast<double>(each.w) * each.h;
    }
    std::erase_if(damage, [](const SDL_Rect& each) { return each.w <= 0 || each.h <= 0; });
    const double windowSize = static_cast<double>(window.w) * window.h;
    // A light that turns over a third of the window or more, such as the opening's rays, or a veil that fades over as
    // much over pictures that stay as they are, such as a level's board under the veil while its goals come and go.
    std::size_t stillUnder = 0;
    const auto largeChangeOverStill = [&](std::size_t i) {
        SDL_Rect inside{};
        return !still[i] && (now.drawn[i].place.angle != 0 || stillUnder >= 2) &&
               SDL_IntersectRect(&now.boxes[i], &window, &inside) &&
               static_cast<double>(inside.w) * inside.h >= largeShareOfTheWindow * windowSize;
    };
    bool largeChange = false;
    for (std::size_t i = 0; i < n && !largeChange; ++i) {
        largeChange = (i < match->head || i >= n - match->tail) && largeChangeOverStill(i);
        if (still[i]) ++stillUnder;
    }
    if (area > mostShare * windowSize && !largeChange) return {};
    return damage;
}

void Painter::fill(const SDL_Rect& area) {
    counts_.pixels += static_cast<double>(area.w) * area.h;
    // A large opaque one, such as the camera's colour behind a frame drawn whole, is filled in bands on several
    // threads, which on a 4K screen also share the first touch of the window's 33 MB.
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &color.r, &color.g, &color.b, &color.a);
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    if (static_cast<double>(area.w) * area.h > largestKeptStretch &&
        (blend == SDL_BLENDMODE_NONE || (blend == SDL_BLENDMODE_BLEND && color.a == 255)))
        if (const std::optional<WindowPixels> window = windowPixels()) {
            // Within the renderer's clip, as SDL fills it, which need not be the place being drawn.
            SDL_Rect inside = area, clip{};
            SDL_RenderGetClipRect(renderer_, &clip);
            if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&area, &clip, &inside)) return;
            SDL_Rect viewport{};
            SDL_RenderGetViewport(renderer_, &viewport);
            const SDL_Rect moved{inside.x + viewport.x, inside.y + viewport.y, inside.w, inside.h};
            SDL_Rect filled{};
            if (!SDL_IntersectRect(&moved, &viewport, &filled)) return;
            SDL_Surface& surface = *window->surface;
            const Uint32 pixel = SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a);
            // The window's own clip is the renderer's of the last thing it drew.
            SDL_Rect surfaceClip{};
            SDL_GetClipRect(&surface, &surfaceClip);
            SDL_SetClipRect(&surface, &filled);
            drawInBands(filled.h, filled.w, [&](int first, int last) {
                SDL_Rect band{filled.x, filled.y + first, filled.w, last - first};
                SDL_FillRect(&surface, &band, pixel);
            });
            SDL_SetClipRect(&surface, &surfaceClip);
            return;
        }
    SDL_RenderFillRect(renderer_, &area);
}

// A frame that has changed by less than a third of a pixel and a step and a half of 255 in colour looks the same. Slow
// decoration, which has moved or grown by less than a pixel a frame and turned by less than a degree, such as a
// drifting cloud or a slowly turning light, may be drawn at a third of the rate; anything quicker, and anything new, is
// drawn in every frame.
bool Painter::paint(Frames which) {
    constexpr float leastMotion = 1 / 3.f, leastColorChange = 1.5f / 255;
    constexpr int framesOfSlowChange = 3;

    const Pose toOutput = screenToOutput();
    collect(coming_, toOutput);
    ++framesSincePainted_;
    if (which != Frames::All) {
        const Change change = changeBetween(coming_, shown_, static_cast<float>(framesSincePainted_));
        if (change.motion < leastMotion && change.color < leastColorChange) return false;
        if (which == Frames::Paced && change.slow && framesSincePainted_ < framesOfSlowChange) return false;
    }
    // What the window shows is the last frame drawn, which the software renderer keeps, so that only the places where
    // something has changed need drawing again.
    findStill(coming_, shown_, stillItems_, software_);
    std::optional<std::vector<SDL_Rect>> damage;
    if (software_ && which != Frames::All) damage = damageBetween(coming_, shown_, stillItems_);
    // Nothing is given to the renderer otherwise than it was, so the window already shows this frame.
    if (damage && damage->empty()) return false;
    const std::optional<Match> match = matchBetween(coming_, shown_);
    std::swap(coming_, shown_);
    framesSincePainted_ = 0;
    ++counts_.frames;

    drawnAreas_.clear();
    if (!damage) {
        underneath_.clear();
        const SDL_Rect whole{0, 0, shown_.output.x, shown_.output.y};
        paintWithin(whole, toOutput);
    } else {
        keepUnderneath(match);
        std::vector<std::optional<std::size_t>> keep;
        std::vector<SDL_Rect> areas = withUnderneath(std::move(*damage), keep);
        splitAroundChangesUnder(areas, keep);
        for (std::size_t i = 0; i < areas.size(); ++i) paintWithin(areas[i], toOutput, keep[i]);
        std::erase_if(underneath_, [](const Underneath& each) { return each.stale; });
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer_, &viewport);
        for (const SDL_Rect& area : areas)
            drawnAreas_.push_back({area.x + viewport.x, area.y + viewport.y, area.w, area.h});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);

    const SceneLoader& scenes = SceneLoader::current();
    const SceneDefinition& coming = scenes.comingOrLoaded();
    if (std::exchange(artScene_, &coming) != &coming || std::exchange(artZoom_, toOutput.xAxis.x) != artZoom_) {
        wantedArt_.clear();
        for (const std::string& folder : coming.art)
            for (const Image* page : sharedPagesOf(folder)) wantedArt_.push_back(sharedPageAt(page, toOutput.xAxis.x));
    }
    const bool newScene = std::exchange(sceneLoads_, scenes.loadCount()) != scenes.loadCount();
    // Long enough for a sway or a pulse to come back to a size.
    constexpr std::int64_t framesThatStretchesLinger = 90;
    std::erase_if(stretched_, [this](const Stretched& each) {
        return counts_.frames - each.lastFrame > framesThatStretchesLinger;
    });
    // Or the stretched backdrops of the scene before would hold its pictures.
    if (newScene) {
        prescaled_.clear();
        tiles_.clear();
        underneath_.clear();
        stretched_.clear();
        ownSize_.clear();
        reaches_.clear();
    }
    textures_.endFrame(wantedArt_, newScene);
    return true;
}

void Painter::paint(const DrawList::Item& item, const Pose& toOutput) {
    DrawList::Item quad = item;
    quad.pose = toOutput * item.pose;
    if (item.image && item.image->half) preferHalfSize(quad, toOutput.xAxis.x);
    const Textures::Texture* texture =
        item.label ? &textures_.of(*item.label, resolutionOf(item, toOutput)) : &textures_.of(*quad.image);
    if (texture->pixels) {
        if (stretchedIntoWindow(*texture->pixels, quad)) return;
        texture = &textures_.withHandle(*quad.image);
    }
    if (!texture->handle) return;
    if (item.label) {
        quad.pose = quad.pose * Pose{{texture->box.size.x, 0}, {0, texture->box.size.y}, texture->box.centre};
        quad.region = {0, 0, texture->size.x, texture->size.y};
    }
    counts_.pixels += filledBy(quad.pose, clip_);
    software_ ? copy(*texture, quad) : batch(*texture, quad);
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

    auto [source, target, angle, flip] = placementOf(quad);
    if (source.w == 1 && source.h == 1) flip = SDL_FLIP_NONE;  // A pixel mirrored is the same pixel.
    const bool plain = angle == 0 && flip == SDL_FLIP_NONE;
    const bool resized = source.w != target.w || source.h != target.h;
    // A large copy with an alpha channel that is turned, mirrored or stretched, such as the opening's rays and the
    // glow behind them, is stretched and turned straight into the window from its region at its own size. SDL would
    // stretch it whole into a picture of its own first, and kept, that of the glow would take 77 MB on a 4K screen;
    // and it would blend that tinted by its slowest sums, on one thread.
    if (!texture.opaque && (!plain || resized) && static_cast<double>(target.w) * target.h > largestKeptStretch)
        if (const Pixels* own = atOwnSize(texture, source, plain)) {
            const Turning turning{
                .target = target, .angle = angle, .flip = flip, .blend = blendModeOf(texture, quad), .tint = color};
            // An upright one keeps within its target, as SDL's copy does and as far as its place is drawn again.
            const SDL_Rect within = clip_;
            if (plain && !SDL_IntersectRect(&within, &target, &clip_)) return static_cast<void>(clip_ = within);
            const bool drawn = turnStretchedIntoWindow(*own, turning);
            clip_ = within;
            if (drawn) return;
        }
    // One pixel stretched is that pixel everywhere, so a veil over the whole window is drawn only as far as the place
    // being drawn, and not first stretched to its whole size as SDL would. (A large one with alpha, such as the veil
    // over a level while its goals come and go, is blended as above, on several threads.)
    if (source.w == 1 && source.h == 1 && angle == 0) {
        if (!SDL_IntersectRect(&target, &clip_, &target)) return;
        if (copyTiled(texture, source, target)) return;
    }
    if (plain)
        if (SDL_Texture* scaled = prescaled(texture, source, target, cutOut_))
            return static_cast<void>(SDL_RenderCopy(renderer_, scaled, nullptr, &target));
    if (!plain && !texture.opaque && static_cast<double>(target.w) * target.h <= largestKeptStretch) {
        if (const Pixels* stretched = stretchedForTurning(texture, source, {target.w, target.h})) {
            if (quad.image) learnReach(*quad.image, source, *stretched);
            SDL_ScaleMode scaling = SDL_ScaleModeLinear;
            SDL_GetTextureScaleMode(handle, &scaling);
            const Turning turning{.target = target,
                                  .angle = angle,
                                  .flip = flip,
                                  .smooth = scaling != SDL_ScaleModeNearest,
                                  .blend = blendModeOf(texture, quad),
                                  .tint = color};
            if (turnIntoWindow(*stretched, turning)) return static_cast<void>(++counts_.turnedFromKept);
        }
    }
    SDL_RenderCopyEx(renderer_, handle, &source, &target, angle, nullptr, flip);
}

// The window's pixels, to draw into straight after what SDL has been given to draw so far, within the same rectangle
// (in the window's pixels), and where the renderer's pixels lie in them. None unless SDL draws into the window itself.
std::optional<Painter::WindowPixels> Painter::windowPixels() {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (!software_ || SDL_GetRenderTarget(renderer_) || scaleX != 1 || scaleY != 1) return {};
    SDL_Surface* window = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!window) return {};
    WindowPixels pixels{.surface = window};
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const SDL_Rect moved{clip_.x + viewport.x, clip_.y + viewport.y, clip_.w, clip_.h};
    SDL_IntersectRect(&viewport, &moved, &pixels.clip);
    pixels.offset = {viewport.x, viewport.y};
    SDL_RenderFlush(renderer_);
    return pixels;
}

// The window's own pixels where the software renderer draws straight into them, in 32 bits each; null otherwise.
const SDL_Surface* Painter::windowSurface() const {
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    const SDL_Surface* window = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    return window && window->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(window) ? window : nullptr;
}

// The part of a kept picture that lies in `area` copied into the window's pixels, in bands on several threads. False,
// having copied nothing, where the window's pixels cannot be reached.
bool Painter::readWindow(const SDL_Rect& part, Uint32* into, int width) {
    const SDL_Surface* window = windowSurface();
    if (!window) return false;
    SDL_RenderFlush(renderer_);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const SDL_Rect moved{part.x + viewport.x, part.y + viewport.y, part.w, part.h}, whole{0, 0, window->w, window->h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&moved, &whole, &inside) || !(inside == moved)) return false;
    const auto* pixels = static_cast<const Uint8*>(window->pixels);
    drawInBands(part.h, part.w, [&](int first, int last) {
        for (int row = first; row < last; ++row)
            std::memcpy(into + static_cast<std::ptrdiff_t>(row) * width,
                        pixels + static_cast<std::ptrdiff_t>(moved.y + row) * window->pitch +
                            static_cast<std::ptrdiff_t>(moved.x) * 4,
                        static_cast<std::size_t>(part.w) * sizeof(Uint32));
    });
    return true;
}

bool Painter::copyKept(const Underneath& kept, const SDL_Rect& area) {
    clip_ = area;
    const std::optional<WindowPixels> window = windowPixels();
    if (!window || window->surface->format->BytesPerPixel != 4) return false;
    const SDL_Rect& into = window->clip;
    auto* pixels = static_cast<Uint8*>(window->surface->pixels);
    const int pitch = window->surface->pitch;
    drawInBands(into.h, into.w, [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            const int y = into.y + row;
            const std::ptrdiff_t keptRow = y - window->offset.y - kept.area.y,
                                 keptColumn = into.x - window->offset.x - kept.area.x;
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(into.x) * 4,
                        kept.pixels.data() + keptRow * kept.area.w + keptColumn,
                        static_cast<std::size_t>(into.w) * sizeof(Uint32));
        }
    });
    return true;
}

bool Painter::turnIntoWindow(const Pixels& picture, Turning turning) {
    const std::optional<WindowPixels> window = windowPixels();
    if (!window) return false;
    turning.target.x += window->offset.x;
    turning.target.y += window->offset.y;
    return turnInto(*window->surface, window->clip, picture, turning);
}

bool Painter::turnStretchedIntoWindow(const Pixels& picture, Turning turning) {
    const std::optional<WindowPixels> window = windowPixels();
    if (!window) return false;
    turning.target.x += window->offset.x;
    turning.target.y += window->offset.y;
    return turnStretchedInto(*window->surface, window->clip, picture, turning);
}

// A backdrop drawn as it is, opaque and upright: SDL would stretch it whole into a picture of its own first, in every
// frame, whenever it reaches past the window, and sample a part that it stretches otherwise than the whole.
bool Painter::stretchedIntoWindow(const SDL_Surface& picture, const DrawList::Item& quad) {
    const SDL_Color color = toSdl(quad.color);
    const auto [source, target, angle, flip] = placementOf(quad);
    if (quad.blend != Blend::Normal || std::min({color.r, color.g, color.b, color.a}) < 255 || angle != 0 ||
        flip != SDL_FLIP_NONE)
        return false;
    const std::optional<WindowPixels> window = windowPixels();
    if (!window) return false;
    const SDL_Rect moved{target.x + window->offset.x, target.y + window->offset.y, target.w, target.h};
    if (!stretchInto(*window->surface, window->clip, picture, source, moved)) return false;
    counts_.pixels += filledBy(quad.pose, clip_);
    return true;
}

// SDL stretches a copy of one pixel into a new picture the size of the place in every frame, and the places that a
// veil is drawn again in change their sizes from frame to frame. So the pixel is stretched once to a tile, which is
// kept while it is drawn, and the place is covered with the tile's pixels. A blended tile is tinted and faded as it is
// made, which SDL then blends by its quickest sums; another is tinted and blended as the copy would be.
bool Painter::copyTiled(const Textures::Texture& texture, const SDL_Rect& source, const SDL_Rect& target) {
    constexpr int side = 256;
    constexpr std::int64_t framesThatTilesLinger = 30;
    constexpr std::size_t mostTiles = 4;
    SDL_Texture* handle = texture.handle.get();
    const CopyLook look = CopyLook::of(handle);
    const bool blended = look.blend == SDL_BLENDMODE_BLEND;
    Uint32 format = 0;
    SDL_QueryTexture(handle, &format, nullptr, nullptr, nullptr);
    if ((blended || look.a < 255) && !SDL_ISPIXELFORMAT_ALPHA(format)) format = SDL_PIXELFORMAT_ARGB8888;
    const Uint32 tint = blended ? static_cast<Uint32>(look.r) << 24 | look.g << 16 | look.b << 8 | look.a : 0;
    const auto key = std::tuple{handle, source.x, source.y, format, tint};
    std::erase_if(tiles_, [this](const Tile& each) { return counts_.frames - each.lastFrame > framesThatTilesLinger; });
    auto found = std::ranges::find(tiles_, key, &Tile::key);
    if (found == tiles_.end()) {
        // Such as a veil that fades in: the tiles of its other tints give way.
        if (tiles_.size() >= mostTiles) tiles_.erase(std::ranges::min_element(tiles_, {}, &Tile::lastFrame));
        const std::shared_ptr<SDL_Texture> made{
            SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, side, side), SDL_DestroyTexture};
        if (!made) return false;
        if (blended) {
            CopyLook tinted = look;
            tinted.blend = SDL_BLENDMODE_NONE;
            tinted.applyTo(handle);
            SDL_SetRenderTarget(renderer_, made.get());
            const SDL_Rect whole{0, 0, side, side};
            SDL_RenderCopy(renderer_, handle, &source, &whole);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, &clip_);
            look.applyTo(handle);
        } else {
            stretchPlainly(renderer_, handle, source, made.get(), {side, side}, clip_, Stretch::AsCopied);
        }
        tiles_.push_back({key, texture.handle, made, 0});
        found = std::prev(tiles_.end());
    }
    found->lastFrame = counts_.frames;
    SDL_Texture* tile = found->picture.get();
    if (blended)
        CopyLook{.blend = SDL_BLENDMODE_BLEND}.applyTo(tile);
    else
        look.applyTo(tile);
    for (int y = target.y; y < target.y + target.h; y += side)
        for (int x = target.x; x < target.x + target.w; x += side) {
            const SDL_Rect part{x, y, std::min(side, target.x + target.w - x), std::min(side, target.y + target.h - y)};
            const SDL_Rect from{0, 0, part.w, part.h};
            SDL_RenderCopy(renderer_, tile, &from, &part);
        }
    return true;
}

void Painter::learnReach(const Image& image, const SDL_Rect& source, const Pixels& stretched) {
    if (std::ranges::any_of(reaches_, [&](const Reach& each) {
            return each.of == &image && !each.image.expired() && each.source == source;
        }))
        return;
    const float halfWidth = static_cast<float>(stretched.width) / 2,
                halfHeight = static_cast<float>(stretched.height) / 2;
    float farthest = 0;
    for (int y = 0; y < stretched.height; ++y)
        for (int x = 0; x < stretched.width; ++x)
            if (stretched.values[static_cast<std::size_t>(y) * stretched.width + x] >> 24 != 0) {
                // To the pixel's far corner.
                const float across = std::abs(static_cast<float>(x) + 0.5f - halfWidth) + 0.5f;
                const float down = std::abs(static_cast<float>(y) + 0.5f - halfHeight) + 0.5f;
                farthest = std::max(farthest, across * across + down * down);
            }
    std::erase_if(reaches_, [](const Reach& each) { return each.image.expired(); });
    reaches_.push_back(
        {image.weak_from_this(), &image, source, std::sqrt(farthest) / std::hypot(halfWidth, halfHeight)});
}

float Painter::reachOf(const void* picture, const SDL_Rect& source) const {
    const auto known = std::ranges::find_if(reaches_, [&](const Reach& each) {
        return each.of == picture && !each.image.expired() && each.source == source;
    });
    return known == reaches_.end() ? 1 : std::min(known->share, 1.f);
}

// The pixels that a copy may touch, the less where it is turned and known to reach less far than its frame's corners:
// a few more than its reach, for the stretching of another size and the rounding of its place.
SDL_Rect Painter::reachedBox(const DrawList::Item& quad) const {
    constexpr float spare = 4;
    const SDL_Rect box = boxOf(quad.pose);
    if (isPlain(quad.pose) || !quad.image) return box;
    const float share = reachOf(quad.image, placementOf(quad).source);
    if (share >= 1) return box;
    const Vec2 size = quad.pose.scale();
    const float reach = share * std::hypot(size.x, size.y) / 2 + spare;
    const Vec2 least = glm::floor(quad.pose.origin - reach), most = glm::ceil(quad.pose.origin + reach);
    const SDL_Rect round{static_cast<int>(least.x), static_cast<int>(least.y), static_cast<int>(most.x - least.x),
                         static_cast<int>(most.y - least.y)};
    SDL_Rect both{};
    return SDL_IntersectRect(&box, &round, &both) ? both : box;
}

// To turn or mirror a copy, SDL stretches its region to the target's size in a picture of its own, turns that, and
// blends the result, in every frame. A swaying or pulsing picture comes back to the same sizes, so a stretched region
// that is wanted again is kept, while it is: long enough for a sway to return, and while there is room. It is made the
// second time, in a later frame, so that a size seen once costs no more than SDL's own turning; or at once where the
// region was drawn at another size in the frame before. Only pictures with an alpha channel: SDL turns an opaque one
// by other means.
const Pixels* Painter::stretchedForTurning(const Textures::Texture& texture, const SDL_Rect& source, SDL_Point size) {
    // Kept at any one time: some 2.4 MB, or on a large window a tenth of its pixels.
    const double mostPixels = std::max(0.6e6, 0.1 * shown_.output.x * shown_.output.y);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    SDL_Texture* handle = texture.handle.get();
    const auto key = std::tuple{handle, source.x, source.y, source.w, source.h, size.x, size.y};
    auto found = std::ranges::find(stretched_, key, &Stretched::key);
    if (found == stretched_.end()) {
        // A region drawn at another size in the frame before, such as a limb's as the mascot squashes and stretches,
        // comes in sizes that may not come back: it is stretched and kept at once, and turned by the game as it is in
        // the frames after, rather than by SDL on one thread in every frame of the change.
        const bool resizing = std::ranges::any_of(stretched_, [&](const Stretched& each) {
            const auto& [picture, x, y, w, h, width, height] = each.key;
            return picture == handle && x == source.x && y == source.y && w == source.w && h == source.h &&
                   each.lastFrame == counts_.frames - 1;
        });
        stretched_.push_back({key, texture.handle, {}, counts_.frames, counts_.frames - (resizing ? 1 : 0)});
        if (!resizing) return nullptr;
        found = std::prev(stretched_.end());
    }
    found->lastFrame = counts_.frames;
    if (!found->pixels.values.empty()) return &found->pixels;
    // Wanted again in the frame in which it was first, where two places drawn again overlap it, it is turned by SDL
    // again, as it is in a frame drawn whole.
    if (found->firstFrame == counts_.frames) return nullptr;
    if (static_cast<double>(size.x) * size.y > mostPixels) return nullptr;

    // Room is made by letting go of those drawn longest ago, but not of any drawn in this frame.
    const auto kept = [this] {
        double pixels = 0;
        for (const Stretched& each : stretched_) pixels += static_cast<double>(each.pixels.values.size());
        return pixels;
    };
    for (double room = mostPixels - kept(); room < static_cast<double>(size.x) * size.y;) {
        Stretched* oldest = nullptr;
        for (Stretched& each : stretched_)
            if (!each.pixels.values.empty() && each.lastFrame < counts_.frames &&
                (!oldest || each.lastFrame < oldest->lastFrame))
                oldest = &each;
        if (!oldest) return nullptr;
        room += static_cast<double>(oldest->pixels.values.size());
        oldest->pixels = {};
    }
    const std::shared_ptr<SDL_Texture> made{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture};
    if (!made) return nullptr;
    // Stretched as SDL stretches the region before it turns it: neither tinted nor blended.
    stretchPlainly(renderer_, handle, source, made.get(), size, clip_, Stretch::BeforeTurning);
    Pixels pixels{std::vector<Uint32>(static_cast<std::size_t>(size.x) * size.y), size.x, size.y};
    SDL_SetRenderTarget(renderer_, made.get());
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.values.data(),
                                           size.x * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &clip_);
    if (!read) return nullptr;
    found->pixels = std::move(pixels);
    return &found->pixels;
}

// A region turned or stretched too large to keep stretched, such as the opening's rays, at its own size with a pixel
// round it, read once from its texture and kept while it is drawn, for `turnStretchedInto`. The pixel round a turned
// one is clear, which smooths its edges; round an upright one it is the edge's own, as SDL stretches a region within
// it, so that the pieces of a panel stretched side by side meet without a seam.
const Pixels* Painter::atOwnSize(const Textures::Texture& texture, const SDL_Rect& source, bool edgesRepeated) {
    constexpr std::int64_t framesThatRegionsLinger = 90;
    if (source.w <= 0 || source.h <= 0) return nullptr;
    SDL_Texture* handle = texture.handle.get();
    const auto key = std::tuple{handle, source.x, source.y, source.w, source.h, edgesRepeated};
    std::erase_if(ownSize_,
                  [this](const OwnSize& each) { return counts_.frames - each.lastFrame > framesThatRegionsLinger; });
    auto found = std::ranges::find(ownSize_, key, &OwnSize::key);
    if (found == ownSize_.end()) {
        const SDL_Point size{source.w + 2, source.h + 2};
        const std::shared_ptr<SDL_Texture> made{
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            SDL_DestroyTexture};
        if (!made) return nullptr;
        const CopyLook look = CopyLook::of(handle);
        CopyLook{}.applyTo(handle);
        SDL_SetRenderTarget(renderer_, made.get());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        const SDL_Rect inside{1, 1, source.w, source.h};
        SDL_RenderCopy(renderer_, handle, &source, &inside);
        Pixels pixels{std::vector<Uint32>(static_cast<std::size_t>(size.x) * size.y), size.x, size.y};
        const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.values.data(),
                                               size.x * static_cast<int>(sizeof(Uint32))) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, &clip_);
        look.applyTo(handle);
        if (!read) return nullptr;
        if (edgesRepeated) {
            const auto at = [&](int x, int y) -> Uint32& {
                return pixels.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                                     static_cast<std::size_t>(x)];
            };
            for (int y = 1; y <= source.h; ++y) {
                at(0, y) = at(1, y);
                at(size.x - 1, y) = at(size.x - 2, y);
            }
            for (int x = 0; x < size.x; ++x) {
                at(x, 0) = at(x, 1);
                at(x, size.y - 1) = at(x, size.y - 2);
            }
        }
        ownSize_.push_back({key, texture.handle, std::move(pixels), 0});
        found = std::prev(ownSize_.end());
    }
    found->lastFrame = counts_.frames;
    return &found->pixels;
}

// A stretched copy that reaches past the window, such as a backdrop, SDL would stretch again in every frame, and not
// from the same places in every release when part of it lies outside. So it is stretched whole into a picture of its
// own, which is kept, and is tinted and blended as the copy would have been. A stretched copy that is `cut` by the
// rectangle being drawn again is drawn so too, since SDL would sample the part that it stretches a little differently
// from the whole; this way the two differ by no more than a step of 255 or two where the copy is tinted. One that lies
// whole within the rectangle SDL also stretches into a picture of its own first, in every frame, and a pulsing picture
// comes back to its sizes, so those are kept too, for a second and a half after they were last drawn and while there is
// room. Null for any other copy.
SDL_Texture* Painter::prescaled(const Textures::Texture& texture, const SDL_Rect& source, const SDL_Rect& target,
                                bool cut) {
    constexpr std::int64_t framesThatPicturesLinger = 30, framesThatSizesLinger = 90;
    constexpr double mostPixelsInside = 0.15e6;  // Some 0.6 MB.
    const bool stretched = source.w != target.w || source.h != target.h;
    const bool reachesOut =
        target.x < 0 || target.y < 0 || target.x + target.w > shown_.output.x || target.y + target.h > shown_.output.y;
    const bool inside = !reachesOut && !cut;
    if (!stretched || target.w <= 0 || target.h <= 0) return nullptr;

    SDL_Texture* handle = texture.handle.get();
    // Blended or tinted too, whether or not anything cuts it: SDL stretches a copy that reaches out by other sums in
    // other releases, so that the part drawn again and the whole would differ by a pixel's shift at the window's edge.
    const CopyLook look = CopyLook::of(handle);
    // A picture without alpha is kept so, unless it is faded: SDL 3 blends such a picture with its fading alone a few
    // pixels short at the end of a row whose width is not a multiple of four.
    Uint32 format = 0;
    SDL_QueryTexture(handle, &format, nullptr, nullptr, nullptr);
    if (look.a < 255 && !SDL_ISPIXELFORMAT_ALPHA(format)) format = SDL_PIXELFORMAT_ARGB8888;
    const auto key = std::tuple{handle, source.x, source.y, source.w, source.h, target.w, target.h, format};
    auto found = std::ranges::find(prescaled_, key, &Prescaled::key);
    if (found == prescaled_.end()) {
        if (inside) {
            double kept = static_cast<double>(target.w) * target.h;
            for (const Prescaled& each : prescaled_)
                if (each.inside) kept += static_cast<double>(std::get<5>(each.key)) * std::get<6>(each.key);
            if (kept > mostPixelsInside) return nullptr;
        }
        SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, target.w, target.h);
        if (!made) return nullptr;
        stretchPlainly(renderer_, handle, source, made, {target.w, target.h}, clip_, Stretch::AsCopied);
        prescaled_.push_back({key, texture.handle, {made, SDL_DestroyTexture}, 0, inside});
        found = std::prev(prescaled_.end());
    }
    found->lastFrame = counts_.frames;
    std::erase_if(prescaled_, [this](const Prescaled& each) {
        return counts_.frames - each.lastFrame > (each.inside ? framesThatSizesLinger : framesThatPicturesLinger);
    });
    found = std::ranges::find(prescaled_, key, &Prescaled::key);
    SDL_Texture* scaled = found->picture.get();
    look.applyTo(scaled);
    return scaled;
}

}  // namespace tarnwick
