#include "platform/render/textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include <stdexcept>

#include "platform/render/lettering.h"

namespace tarnwick {
namespace {

constexpr int framesThatLabelsLinger = 120;

Surface decode(const Image& image) {
    Surface pixels(IMG_Load(image.file.c_str()));
    if (!pixels) throw std::runtime_error("the picture " + image.file + " cannot be read");
    return pixels;
}

// What the threads that read pictures would otherwise race to set up: the readers, and SDL's knowledge of the
// processor, which it works out when first asked and marks known before it has looked. Threads that ask at once can
// leave it believing, for the rest of the run, that the processor has no vector instructions, and then it stretches and
// blends by other sums.
void readyForThreads() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_HasSSE2();
}

void giveBackFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Textures::Reading Textures::read(const std::vector<const Image*>& images) {
    readyForThreads();
    Reading reading;
    for (const Image* image : images) reading.emplace(image, std::async(std::launch::async, decode, std::cref(*image)));
    return reading;
}

Textures::Textures(SDL_Renderer* renderer, Reading readAhead)
    : renderer_(renderer), keepsBackdrops_(false), readAhead_(std::move(readAhead)) {
    SDL_RendererInfo info{};
    keepsBackdrops_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
#ifdef __GLIBC__
    // Or the allocator, having once seen a picture freed, would keep such blocks in its heap and never give them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    readyForThreads();
}

Textures::Texture Textures::upload(SDL_Surface& pixels) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &pixels);
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {.handle = {texture, SDL_DestroyTexture},
            .size = {pixels.w, pixels.h},
            .opaque = pixels.format->Amask == 0 && !pixels.format->palette};
}

const Textures::Texture& Textures::of(const Image& image) {
    return entryOf(image);
}

Textures::Texture& Textures::entryOf(const Image& image) {
    auto [entry, isNew] = images_.try_emplace(&image);
    Texture& texture = entry->second;
    if (isNew) {
        auto readAhead = reading_.extract(&image);
        if (!readAhead) readAhead = readAhead_.extract(&image);
        if (image.pixels) {
            texture = upload(*image.pixels);
        } else {
            Surface pixels = readAhead ? readAhead.mapped().get() : decode(image);
            const bool opaque = pixels->format->Amask == 0 && !pixels->format->palette;
            if (keepsBackdrops_ && opaque && image.spriteCount == 1) {
                if (pixels->format->format != SDL_PIXELFORMAT_BGR24)
                    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_BGR24, 0));
                if (pixels) texture = {.size = {pixels->w, pixels->h}, .opaque = true, .pixels = std::move(pixels)};
            } else {
                texture = upload(*pixels);
            }
        }
        texture.source = image.shared_from_this();
        lastLoadFrame_ = frame_;
    }
    texture.lastFrame = frame_;
    return texture;
}

const Textures::Texture& Textures::withHandle(const Image& image) {
    Texture& texture = entryOf(image);
    if (!texture.handle && texture.pixels) texture.handle = upload(*texture.pixels).handle;
    return texture;
}

void Textures::prepare(const Image& image) {
    if (!images_.contains(&image)) {
        std::future<Surface>& pixels = reading_[&image];
        if (!pixels.valid()) pixels = std::async(std::launch::async, decode, std::cref(image));
        if (lastLoadFrame_ == frame_ || pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    }
    of(image);
}

void Textures::readAll(const std::vector<const Image*>& images) {
    for (const Image* image : images)
        if (const auto kept = images_.find(image); kept != images_.end()) {
            kept->second.lastFrame = frame_;
        } else if (!image->pixels && !readAhead_.contains(image)) {
            std::future<Surface>& pixels = reading_[image];
            if (!pixels.valid()) pixels = std::async(std::launch::async, decode, std::cref(*image));
        }
}

const Textures::Texture& Textures::of(const Label& label, float resolution) {
    key_.assign(reinterpret_cast<const char*>(&label.style), sizeof label.style);
    key_.append(reinterpret_cast<const char*>(&resolution), sizeof resolution);
    key_ += label.text;
    auto [entry, isNew] = labels_.try_emplace(key_);
    Texture& texture = entry->second;
    if (isNew) {
        const Lettering lettering = letterText(label.text, label.style, resolution);
        if (lettering.pixels) texture = upload(*lettering.pixels);
        texture.box = lettering.box;
    }
    texture.lastFrame = frame_;
    return texture;
}

std::vector<std::string> Textures::pages() const {
    std::vector<std::string> files;
    for (const auto& [image, texture] : images_)
        if (!image->file.empty()) files.push_back(image->file);
    return files;
}

// A label not shown in this frame lingers, in case its text comes back, as a button's does when it is pressed; but one
// that changes in every frame, such as a score counting up or the loading screen's count, never comes back, and at 4K
// each of its texts takes some 100 KB. So those that linger are kept within some 2 MB, the longest unseen going first.
void Textures::letGoOfLabelsOverRoom() {
    constexpr double mostLingeringPixels = 0.5e6;
    std::vector<decltype(labels_)::iterator> lingering;
    double pixels = 0;
    for (auto each = labels_.begin(); each != labels_.end(); ++each)
        if (each->second.lastFrame != frame_) {
            lingering.push_back(each);
            pixels += static_cast<double>(each->second.size.x) * each->second.size.y;
        }
    if (pixels <= mostLingeringPixels) return;
    std::ranges::sort(lingering, {}, [](const auto& each) { return each->second.lastFrame; });
    for (const auto& each : lingering) {
        if (pixels <= mostLingeringPixels) break;
        pixels -= static_cast<double>(each->second.size.x) * each->second.size.y;
        labels_.erase(each);
    }
}

void Textures::endFrame(const std::vector<const Image*>& wanted, bool newScene) {
    for (const Image* image : wanted) prepare(*image);
    std::erase_if(labels_,
                  [this](const auto& entry) { return frame_ - entry.second.lastFrame > framesThatLabelsLinger; });
    letGoOfLabelsOverRoom();
    // A backdrop out of sight, such as one of the map's scrolled away, is let go as long after as a label: each of
    // the map's six takes 8 MB on a 4K window. A page is kept while its scene lasts, since its sprites come and go.
    std::erase_if(images_, [this](const auto& entry) {
        return entry.first->spriteCount == 1 && frame_ - entry.second.lastFrame > framesThatLabelsLinger;
    });
    if (newScene) {
        sceneFrame_ = frame_;
        std::erase_if(images_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
        // A picture read for a frame in which it was not drawn after all, such as one that came and went at once.
        std::erase_if(reading_, [&wanted](const auto& entry) {
            return std::ranges::count(wanted, entry.first) == 0 &&
                   entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The scene before opened fonts at the sizes of its own labels, and the heap holds what it freed.
        closeFonts();
        giveBackFreeHeap();
    } else if (frame_ == sceneFrame_ + framesThatLabelsLinger + 1) {
        // The last labels of the scene before have gone now, and the new scene's first frames have made and let go of
        // what they needed once, each a small block amid blocks still held: on a 4K window some 8 MB in all.
        giveBackFreeHeap();
    }
    // What the first frame did not show is not wanted yet.
    readAhead_.clear();
    ++frame_;
}

}  // namespace tarnwick
