#pragma once

#include <SDL.h>

#include <future>
#include <string>
#include <unordered_map>

#include "platform/render/label.h"
#include "platform/render/sprite_data.h"

namespace tarnwick {

// The textures of one SDL renderer. Each is made when it is first drawn and let go when it has fallen out of use.
class Textures {
public:
    struct Texture {
        std::shared_ptr<SDL_Texture> handle;
        Vec2 size{0};
        bool opaque = false;
        Bounds box;  // Of a label, in its design pixels.
        int lastFrame = 0;
        std::shared_ptr<const Image> source;  // Held, so that no other image can take its address.
        // An opaque backdrop's own pixels, 24-bit, blue first, which the software renderer's painter stretches into the
        // window itself. Its texture is made only when it is drawn otherwise.
        Surface pixels;
    };

    // Pictures being read on other threads.
    using Reading = std::unordered_map<const Image*, std::future<Surface>>;
    // Starts to read these.
    static Reading read(const std::vector<const Image*>& images);

    // With pictures that are being read already, for the first frame.
    explicit Textures(SDL_Renderer* renderer, Reading readAhead = {});

    const Texture& of(const Image& image);
    // The same, with a texture made from its pixels if it had none.
    const Texture& withHandle(const Image& image);
    // With `resolution` pixels to a design pixel. The handle is null when there is nothing to draw.
    const Texture& of(const Label& label, float resolution);

    // Of `images`, the pictures in sight: marks those kept as seen in this frame, and starts to read those that are
    // neither kept nor being read, each on a thread of its own, so that a frame that shows several pictures for the
    // first time, such as a scene's first, waits for the slowest of them rather than for each in turn.
    void readAll(const std::vector<const Image*>& images);

    // The files of the pages that are kept as textures.
    std::vector<std::string> pages() const;
    // How many labels are kept as textures, those shown in the last frame and those that linger.
    std::size_t labelCount() const { return labels_.size(); }

    // Ends a frame. The `wanted` images are read on other threads, and made into textures one a frame. A backdrop that
    // has been out of sight for two seconds of frames is let go. After the first frame of a new scene, the pictures
    // that it neither showed nor wants are let go, and so are the fonts of the scene before, and what the heap holds
    // free goes back to the system; so it does again once the last labels of the scene before have been let go.
    void endFrame(const std::vector<const Image*>& wanted, bool newScene);

private:
    Texture upload(SDL_Surface& pixels) const;
    Texture& entryOf(const Image& image);
    void letGoOfLabelsOverRoom();
    void prepare(const Image& image);

    SDL_Renderer* renderer_;
    bool keepsBackdrops_;  // As pixels, for a software renderer.
    std::unordered_map<const Image*, Texture> images_;
    std::unordered_map<std::string, Texture> labels_;
    Reading reading_;
    Reading readAhead_;
    std::string key_;
    int frame_ = 0;
    int sceneFrame_ = 0;  // The first of the scene's frames.
    int lastLoadFrame_ = -1;
};

}  // namespace tarnwick
