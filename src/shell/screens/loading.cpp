/*
 * Covers the waits between scenes: a loading screen whose bar follows the progress of the load, a
 * stopover scene, a turning wheel with counted dots, and a launch bar that runs on time alone.
 */
#include "shell/screens/loading.h"

#include <algorithm>
#include <utility>

#include "online/adverts/advert_facade.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

constexpr float tipTime = 3.2f;
constexpr float barLead = 1.15f;  // The bar is full a little before the scene is ready.
constexpr std::string_view fewestDots = "Loading.";
constexpr std::string_view mostDots = "Loading...";

}  // namespace

void Loading::onStart() {
    setFade(false);
    Randomtext();
    every(tipTime, tipTime, &Loading::Randomtext);
    LoadingBar->localScale = {0, barScaleY, 1};
    // Takes the requested scene and puts the map back in one step, so a request serves one loading
    // screen only.
    loadSceneAsync(std::exchange(LoadScene, sceneName::map), loadTime);
}

void Loading::onUpdate() {
    if (!sceneChangeUnderWay()) return;
    // Progress of 0.5 shows as 57%, and from about 0.87 on the bar is full; the clamp keeps it
    // from growing past its frame.
    const float fill = std::clamp(sceneLoadProgress() * barLead, 0.f, 1.f);
    LoadingBar->localScale.x = fill;
    ProgressStatus->text = std::to_string(static_cast<int>(fill * 100)) + "%";
}

void Loading::Randomtext() {
    Loadingtxt->text = randomOf(Loadtext);
}

void WaitScene::onStart() {
    // NextScene is read when the timer fires, not when the scene starts.
    after(0.3f, [] { loadWithWheel(NextScene); });
}

void loadRotater::onCreate() {
    if (loadingTxt) {
        loadingTxt->text = fewestDots;
        every(1, 0.5f, &loadRotater::loadingprogress);
    }
    if (bg) tween::fadeFrom(*bg, 0, 2).delay(1);
}

void loadRotater::onUpdate() {
    constexpr float degreesPerStep = 3;
    object().localRotation.z -= degreesPerStep;
}

void loadRotater::loadingprogress() {
    std::string& text = loadingTxt->text;
    text += '.';
    // The text goes from one dot to three; a fourth makes it longer than mostDots and starts it
    // over.
    if (text.size() > mostDots.size()) text = fewestDots;
}

// Done on enabling rather than once at the start, so that the bar fills from empty each time it is
// shown.
void ImageFillController::onEnable() {
    fillSlider->localScale.x = 0;
    fillStartTime = gameTime();
}

void ImageFillController::onUpdate() {
    const float progress = std::min(static_cast<float>(gameTime() - fillStartTime) / fillingTime, 1.f);
    fillSlider->localScale.x = progress * targetFillValue;
    if (progress < 1) return;
    object().setActive(false);
    if (AD_Wrapper::instance) AD_Wrapper::instance->ShowAppOpen();
    log::debug("SHOW OPEN");
}

}  // namespace tarnwick
