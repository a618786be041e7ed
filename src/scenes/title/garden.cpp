#include "scenes/title/garden.h"

#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "presentation/screen_adaptation.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {
namespace {

void addLeaves(Object& root) {
    ui::group(root, "Leaves", {-60, screenSize().y / 2 + 20, 20})
        .add<ParticleSystem>(Emission{.sprites = {Sprite("decor/leaf"), Sprite("decor/flower")},
                                      .rate = 1.2f,
                                      .loop = true,
                                      .lifetime = {8, 11},
                                      .size = {16, 26},
                                      .speed = {60, 100},
                                      .direction = {272, 295},
                                      .area = {620, 0},
                                      .spin = {-90, 90},
                                      .fadeFrom = 0.85f});
}

}  // namespace

void addGarden(Object& root) {
    ui::mainCamera(root).object().add<changeCamSize>();
    ui::backdrop(root, "backgrounds/title", 60);
    addLeaves(root);
}

Object& addGameTitle(Object& parent) {
    Object& title = ui::group(parent, "Tittle", {0, screenSize().y * 0.27f});
    ui::turningRays(title, 620).opacity = 0.5f;
    Object& lettering = ui::picture(title, "brand/title");
    tween::moveLocalBy(lettering, {0, 12 * title.unitsPerPixel(), 0}, 1.8f).ease(Ease::InOutSine).pingPong();
    return title;
}

float fromBottom(float height) {
    return height - screenSize().y / 2;
}

}  // namespace tarnwick
