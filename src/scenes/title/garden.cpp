#include "scenes/title/garden.h"

#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "presentation/screen_adaptation.h"
#include "scenes/decor.h"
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

// The places are those in the picture, which grows with the screen's height.
void addScenery(Object& root) {
    ui::backdrop(root, "backgrounds/title", 60);
    Object& life = ui::group(root, "GardenLife", {0, 0, 55});
    life.setScale(screenSize().y / designSize.y);
    addSails(life, {130, -91}, 129);
    addBalloon(life, {-190, 95}, 56);
    addButterfly(life, {-225, -345});
    addButterfly(life, {165, -360});
}

}  // namespace

void addGarden(Object& root) {
    ui::mainCamera(root).object().add<changeCamSize>();
    addScenery(root);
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
