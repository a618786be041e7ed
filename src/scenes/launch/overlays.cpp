#include "scenes/launch/overlays.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/tween/tween.h"
#include "presentation/fade_image.h"
#include "presentation/holders.h"
#include "presentation/icon_motions.h"
#include "presentation/loading_wheel.h"
#include "scenes/characters/cast_members.h"
#include "scenes/layers.h"
#include "scenes/online/adverts.h"
#include "scenes/ui/showcase.h"
#include "shell/screens/exit_page.h"
#include "shell/screens/loading.h"
#include "shell/screens/save_notice.h"

namespace tarnwick {
namespace {

constexpr float fadeDarkness = 0.92f;

// Darkens the scene that is being left, over the time that the next takes to load.
class Dusk : public Component {
    void onEnable() override {
        object().opacity = 0;
        tween::fadeTo(object(), 1, 0.15f).linear();
    }
};

// Lets each new scene come up out of the dark that the scene before it was left in, and no darker: one left without
// the fade comes up at once.
class Dawn : public Component {
public:
    explicit Dawn(Object& dusk) : dusk_(dusk) {}

private:
    // Before the scene changes, in the step that changes it: as the last frame of the old scene was drawn.
    void onUpdate() override { leftIn_ = dusk_->isShown() ? dusk_->opacity : 0; }

    void onSceneLoaded() override {
        object().opacity = leftIn_;
        tween::fadeTo(object(), 0, 0.3f).ease(Ease::OutQuad);
    }

    Ref<Object> dusk_;
    float leftIn_ = 0;
};

// What the monkey will miss, one thing after another in a bubble over his head. The pictures are of a kind that
// every scene has at hand.
void addDream(Object& parent) {
    constexpr std::array dreams{"icons/coin", "icons/life", "icons/star", "icons/gift", "icons/trophy"};
    Object& bubble = ui::picture(parent, "ui/bubble", {112, 60, -0.2f}, 96);
    Object& thing = ui::picture(bubble, dreams.front(), {0, 6, -0.1f}, 46);
    auto& dream = thing.add<type4Script>();
    for (const char* picture : dreams) dream.type4SpirteList.emplace_back(picture);
}

}  // namespace

void addFade(Object& root) {
    Object& fade = addOverlayGroup(root, "Fade", sceneChangeOverlay);
    Object& dusk = ui::tint(fade, "Dusk", -10, fadeDarkness);
    dusk.add<Dusk>();
    fade.add<FadeImage>();

    Object& camera = addOverlayCamera(root, "OverlayCamera", sceneChangeOverlay);
    ui::tint(camera, "Dawn", -10, fadeDarkness, false).add<Dawn>(dusk);
    camera.add<DontDestroy>();
}

AsyncLevelLoadingAnim& addLoadingWheel(Object& root) {
    constexpr int fruits = 6;
    constexpr float radius = 52;
    Object& holder = addOverlayGroup(root, "AsyncLoader", sceneChangeOverlay);
    auto& loader = holder.add<AsyncLevelLoadingAnim>();
    Object& wheel = ui::group(holder, "Wheel", {0, 0, -11});
    wheel.add<Dusk>();
    Object& ring = ui::group(wheel, "Ring");
    for (int i = 0; i < fruits; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / fruits;
        Object& fruit = ui::picture(ring, "pieces/fruit_" + std::to_string(i),
                                    {radius * std::sin(angle), radius * std::cos(angle)}, 80);
        fruit.setScale(0.6f);
        loader.fruits_mc.emplace_back(fruit);
    }
    TextStyle lettering = ui::outlined(28);
    lettering.align = Align::Left;
    ring.add<loadRotater>().loadingTxt = ui::label(wheel, "", {-50, -112}, lettering);
    wheel.setActive(false);
    loader.wheel = wheel;
    return loader;
}

void addLaunchBar(Object& root) {
    constexpr float height = 6;
    const Vec2 screen = screenSize();
    Object& holder = addOverlayGroup(root, "LaunchBar", sceneChangeOverlay);
    Object& slider = ui::group(holder, "Slider", {-screen.x / 2, (height - screen.y) / 2});
    auto& fill = ui::group(slider, "Fill", {screen.x / 2, 0}).add<SpriteRenderer>(Sprite::solid());
    fill.size = Vec2{screen.x, height} * holder.unitsPerPixel();
    fill.color = rgb(0xffd84a);
    holder.add<ImageFillController>().fillSlider = slider;
}

ExitPage& addExitPage(Object& root) {
    Object& holder = addOverlayGroup(root, "ExitPage", exitPageOverlay);
    Object& screen = ui::group(holder, "newExitBG");
    ui::tint(screen, "ExitTint", 0);
    Object& page = ui::popup(screen, "ExitPopup", "Leaving?", {440, 520}, {0, 0, -1});
    page.add<ui::PopIn>();
    Object& picture = ui::group(page, "ExitImg", {0, 92});
    Object& farewell = ui::group(picture, "Farewell");
    ui::turningRays(farewell, 250);
    addSadMonkey(farewell, {0, -88}, 180);
    addDream(farewell);
    addExitPromotion(picture, farewell);
    ui::label(page, "Do you want to quit the game?", {0, -34}, ui::body(26, 380));
    ui::button(page, "ExitNo", "Keep playing", {0, -106}, ui::Tone::Go, 280);
    ui::button(page, "ExtiYes", "Quit", {0, -182}, ui::Tone::Quiet, 280);

    auto& host = holder.add<ExitPage>();
    host.lieAtDepth(exitPageOverlay.depth);
    host.newExitBG = screen;
    host.Exitcam = addOverlayCamera(holder, "Exitcam", exitPageOverlay);
    host.ExitImg = picture;
    return host;
}

void addSaveNotice(Object& root) {
    // Between the board and the powers, which keep their places on a taller screen, and above the map's buttons,
    // which stay at the bottom. Nearer than the fade between scenes.
    Object& holder = addOverlayGroup(root, "SaveNotice", sceneChangeOverlay);
    auto& notice = holder.add<SaveNotice>();
    Object& plate = ui::panel(holder, "ui/pill", {380, 44}, {0, -340, -12});
    notice.message = ui::label(plate, "", {0, 1}, {.size = 22, .maxWidth = 350});
    notice.plate = plate;
    plate.setActive(false);
}

}  // namespace tarnwick
