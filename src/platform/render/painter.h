#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/textures.h"
#include "platform/scene/scene.h"

namespace tarnwick {

// Draws every camera's list with an SDL renderer, at the output's own resolution and with bars where its shape is
// not the screen's.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    void paint();
    // From output pixels (top left) to design pixels (bottom left).
    Vec2 toScreen(Vec2 output) const;

private:
    // Triangles that are drawn with one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Bounds area;
        std::vector<SDL_Vertex> vertices;
    };

    Batch& batchFor(SDL_Texture* texture, SDL_BlendMode blend, const Bounds& area);
    Pose screenToOutput() const;
    void paint(const Camera& camera, const Pose& toOutput);
    void paint(const DrawList::Item& item, const Pose& toOutput);
    void batch(const Textures::Texture& texture, const DrawList::Item& quad);
    void copy(const Textures::Texture& texture, const DrawList::Item& quad);
    void flush();

    SDL_Renderer* renderer_;
    bool software_;
    Textures textures_;
    DrawList list_;
    int sceneLoads_ = 0;
    const SceneDefinition* artScene_ = nullptr;
    std::vector<const Image*> wantedArt_;

    std::vector<Batch> batches_;  // Kept from frame to frame for their memory;
    std::size_t batchCount_ = 0;  // so many are in use.
};

}  // namespace tarnwick
