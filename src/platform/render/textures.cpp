#include "platform/render/textures.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <stdexcept>

#include "platform/render/lettering.h"

namespace tarnwick {
namespace {

constexpr int framesThatLabelsLinger = 120;
constexpr std::size_t mipmapLevels = 3;

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Or the allocator, having once seen a picture freed, would keep such blocks in its heap and never give them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Or the first threads to read a picture would race to do it.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    openGl_ = std::string_view(info.name) == "opengl";
}

Textures::Texture Textures::upload(SDL_Surface& pixels) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &pixels);
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {.handle = {texture, SDL_DestroyTexture}, .size = {pixels.w, pixels.h}, .opaque = pixels.format->Amask == 0 && !pixels.format->palette};
}

// Art is drawn for a screen twice the usual window, so a small icon would shimmer without the smaller copies. Halving
// here is several times faster than glGenerateMipmap where OpenGL runs in software.
Textures::Mipmaps Textures::read(const Image& image) const {
    Mipmaps levels;
    levels.emplace_back(IMG_Load(image.file.c_str()));
    if (!levels.front()) throw std::runtime_error("the picture " + image.file + " cannot be read");
    if (!openGl_ || image.spriteCount <= 1 || levels.front()->format->format != SDL_PIXELFORMAT_RGBA32) return levels;
    while (levels.size() < mipmapLevels) {
        SDL_Surface& larger = *levels.back();
        Surface half(SDL_CreateRGBSurfaceWithFormat(0, larger.w / 2, larger.h / 2, 32, SDL_PIXELFORMAT_RGBA32));
        if (!half || SDL_SoftStretchLinear(&larger, nullptr, half.get(), nullptr) != 0) break;
        levels.push_back(std::move(half));
    }
    return levels;
}

// SDL has no call for mipmaps.
Textures::Texture Textures::upload(const Mipmaps& levels) const {
    const Texture texture = upload(*levels.front());
    if (!texture.handle || levels.size() == 1) return texture;
    auto* send = glFunction<decltype(glTexImage2D)>("glTexImage2D");
    auto* store = glFunction<decltype(glPixelStorei)>("glPixelStorei");
    auto* set = glFunction<decltype(glTexParameterf)>("glTexParameterf");
    if (!send || !store || !set || SDL_GL_BindTexture(texture.handle.get(), nullptr, nullptr) != 0) return texture;

    for (int number = 1; number < std::ssize(levels); ++number) {
        const SDL_Surface& level = *levels[number];
        store(GL_UNPACK_ROW_LENGTH, level.pitch / 4);
        send(GL_TEXTURE_2D, number, GL_RGBA8, level.w, level.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels);
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(levels.size() - 1));
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.9f);
    SDL_GL_UnbindTexture(texture.handle.get());
    return texture;
}

const Textures::Texture& Textures::of(const Image& image) {
    auto [entry, isNew] = images_.try_emplace(&image);
    Texture& texture = entry->second;
    if (isNew) {
        auto readAhead = reading_.extract(&image);
        texture = image.pixels ? upload(*image.pixels) : upload(readAhead ? readAhead.mapped().get() : read(image));
        texture.source = image.shared_from_this();
        lastLoadFrame_ = frame_;
    }
    texture.lastFrame = frame_;
    return texture;
}

void Textures::prepare(const Image& image) {
    if (!images_.contains(&image)) {
        std::future<Mipmaps>& levels = reading_[&image];
        if (!levels.valid()) levels = std::async(std::launch::async, [this, &image] { return read(image); });
        if (lastLoadFrame_ == frame_ || levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    }
    of(image);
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

void Textures::endFrame(const std::vector<const Image*>& wanted, bool newScene) {
    for (const Image* image : wanted) prepare(*image);
    std::erase_if(labels_,
                  [this](const auto& entry) { return frame_ - entry.second.lastFrame > framesThatLabelsLinger; });
    if (newScene) std::erase_if(images_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
    ++frame_;
}

}  // namespace tarnwick
