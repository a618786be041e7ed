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

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace tarnwick
