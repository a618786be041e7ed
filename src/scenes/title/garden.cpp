#include "scenes/title/garden.h"

#include <cmath>

#include "platform/render/particles.h"
#include "platform/time/clock.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "presentation/decorations.h"
#include "presentation/event_bus.h"
#include "presentation/screen_adaptation.h"
#include "presentation/sound_managers.h"
#include "presentation/sound_player.h"
#include "scenes/decor.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {

void GardenSounds::onStart() {
    current_ = this;
    Object& birds = BGSoundManager::Instance().object();
    EventManager* bus = EventManager::instance.get();
    if (bus && !bus->checkForListener(SETTINGUTILS::soundSwitchedEvent, birds)) {
        birds.add<MessageReceiver>().methods["followSwitch"] = [](const CustomEvent&) { follow(); };
        bus->addEventListener(SETTINGUTILS::soundSwitchedEvent, &birds, "followSwitch");
    }
    follow();
}

void GardenSounds::follow() {
    constexpr float asMixed = 100;  // The clip is balanced to lie under the music.
    BGSoundManager& birds = BGSoundManager::Instance();
    if (!current_ || !current_->birdsong || !SETTINGUTILS::sound) return birds.StopPlaying();
    birds.SetVolume(asMixed);
    if (!birds.isPlaying()) birds.PlayAudioClip(AudioClip("effects/birdsong"));
}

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
    root.add<myBgs>().AllBgs = {ui::backdrop(root, "backgrounds/title", 60)};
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
    root.addChild("GardenSounds").add<GardenSounds>();
}

Object& addGameTitle(Object& parent) {
    Object& title = ui::group(parent, "Tittle", {0, screenSize().y * 0.27f});
    ui::turningRays(title, 620).opacity = 0.5f;
    // The lettering bobs over the rays, moving on only in the steps in which they may turn, every other one, by at most
    // a third of a design pixel: on a large window the frames between have little to draw again.
    Object& lettering = ui::picture(title, "brand/title");
    constexpr float bobSeconds = 1.8f, moves = bobSeconds * stepsPerSecond / 2;
    const float rest = lettering.localPosition.y, rise = 12 * title.unitsPerPixel();
    tween::value(lettering, 0, moves, bobSeconds,
                 [&lettering, rest, rise](float done) {
                     lettering.localPosition.y = rest + rise * eased(Ease::InOutSine, std::floor(done + 1e-3f) / moves);
                 })
        .linear()
        .pingPong();
    return title;
}

float fromBottom(float height) {
    return height - screenSize().y / 2;
}

}  // namespace tarnwick
