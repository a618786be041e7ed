#include "presentation/decorations.h"
#include "presentation/screen_adaptation.h"
#include "scenes/characters/cast_members.h"
#include "scenes/scenes.h"
#include "scenes/ui/showcase.h"
#include "shell/screens/logo.h"

namespace tarnwick {
namespace {

constexpr float floorY = -250;

Object& addGlow(Object& parent, ui::Place at, Vec2 size, Color color) {
    Object& glow = ui::panel(parent, "light/glow", size, at);
    glow.get<SpriteRenderer>()->color = color;
    return glow;
}

// The box comes to rest low on the screen, so its picture is held well above it.
Object& addLogoBox(Object& root) {
    Object& box = ui::group(root, "VexloBox", {0, 320});
    ui::picture(box, "brand/vexlo", {0, 455}, 380);
    return box;
}

// Three dots, a little way up from the bottom of the screen whatever its shape, that swell in turn while the game
// gets ready.
void addLoadingDots(Object& root) {
    constexpr float pitch = 40;
    constexpr float largest = 0.6f;  // The pulse's largest scale shows a dot at its drawn size.
    Object& row = ui::group(root, "LoadingDots", {0, 0, 1});
    auto& pin = row.add<AnchorMultiResolution>();
    pin.anchor = ScreenAnchor::BottomCenter;
    pin.pixelInsetY = 110;
    for (int dot = 0; dot < 3; ++dot) {
        Object& holder = ui::group(row, "Dot", {pitch * static_cast<float>(dot - 1), 0});
        holder.setScale(1 / largest);
        holder.setUnitsPerPixel(row.unitsPerPixel() * largest);
        Object& picture = ui::picture(holder, "light/glow", {}, 40);
        picture.get<SpriteRenderer>()->color = rgb(0xfff1c2);
        picture.setScale(0.3f);
        picture.add<NewLoadingAnim>().Delay = 0.2f * static_cast<float>(dot);
    }
}

}  // namespace

void buildLogoScene(Object& root) {
    Camera& camera = ui::mainCamera(root);
    camera.background = rgb(0x2c1654);
    camera.object().add<changeCamSize>();
    Object& light = addGlow(root, {0, 60, 5}, {1100, 1100}, rgb(0x8a56e0, 0.75f));
    ui::turningRays(light, 900).opacity = 0.12f;

    // A pool of light follows the mascot in.
    Object& spotlight = addGlow(root, {110, floorY, 2}, {520, 110}, rgb(0xfff1c2, 0.6f));
    Object& mascot = addLogoMascot(root, {0, floorY}, 210, [] { findComponent<VexloLogoAnim>()->MoonWalkEnded(); });
    mascot.add<AudioSource>();
    auto& logo = mascot.add<VexloLogoAnim>();
    logo.VexloBox = addLogoBox(root);
    logo.Shadow = spotlight;
    logo.Logo_sd = AudioClip("effects/logo");
    addLoadingDots(root);
}

}  // namespace tarnwick
