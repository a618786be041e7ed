#include "platform/render/picture_decoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <memory>

#include "platform/scene/component.h"

namespace tarnwick {
namespace {

// Only the main loop makes and drops decodings.
int underway = 0;

struct Decoding {
    explicit Decoding(std::string bytes)
        : picture(std::async(std::launch::async, [bytes = std::move(bytes)] { return Sprite::decode(bytes); })) {
        ++underway;
    }
    // Waits for a picture still being decoded, which the size that decode() allows keeps short.
    ~Decoding() { --underway; }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    std::future<std::optional<Sprite>> picture;
};

}  // namespace

void decodeElsewhere(std::string bytes, Component& owner, std::function<void(std::optional<Sprite>)> done) {
    // As before the atlas pages are read on other threads: what threads that start at once would race to set up.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_HasSSE2();
    auto decoding = std::make_shared<Decoding>(std::move(bytes));
    auto polling = std::make_shared<Task>();
    *polling = owner.every(0, 0, [decoding, polling, done = std::move(done)] {
        if (decoding->picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        polling->cancel();
        done(decoding->picture.get());
    });
}

int picturesBeingDecoded() {
    return underway;
}

}  // namespace tarnwick
