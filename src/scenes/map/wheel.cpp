#include <fmt/core.h>

#include <array>

#include "platform/tween/tween.h"
#include "presentation/lights.h"
#include "presentation/sound_player.h"
#include "progression/free_spin_clock.h"
#include "progression/spin_wheel.h"
#include "scenes/map/map_parts.h"
#include "scenes/ui/availability.h"

namespace tarnwick {
namespace {

// Clockwise from the top.
constexpr std::array<float, 8> multipliers{0, 1, 2, 0.5f, 1, 3, 0, 0.5f};
constexpr float segmentAngle = 360.f / multipliers.size();

// The button that says what a tap on the wheel does, and does the same.
class SpinButton : public Component {
public:
    explicit SpinButton(Spinit& wheel) : wheel_(wheel) {}

private:
    void onPointerDown() override {
        RPlayer::playButtonClick();
        tween::punchScale(object(), {0.1f, 0.1f}, 0.5f);
        wheel_->spin();
    }

    Ref<Spinit> wheel_;
};

// An object on the wheel's rim, or nearer in, that stands upright when it is at the top.
Object& addSpoke(Object& centre, float degreesClockwise, float radius) {
    Object& arm = centre.addChild("Spoke");
    arm.localRotation.z = -degreesClockwise;
    return ui::group(arm, "Tip", {0, radius});
}

void addLights(Object& centre) {
    constexpr int lights = 16;
    for (int light = 0; light < lights; ++light) {
        Object& socket = addSpoke(centre, 360.f / lights * (static_cast<float>(light) + 0.5f), 189);
        ui::picture(socket, "rewards/light_off");
        Object& bulb = ui::picture(socket, "rewards/light_on");
        if (light % 2 == 0)
            bulb.add<LightEffect>();
        else
            bulb.add<LightsEffect>();
    }
}

Object& addWheel(Object& centre) {
    ui::picture(centre, "rewards/wheel_stand", {0, -195});
    Object& wheel = ui::picture(centre, "rewards/wheel");
    Calc& reader = centre.add<Calc>();
    for (float angle = 0; const float multiplier : multipliers) {
        ui::label(addSpoke(wheel, angle, 122), fmt::format("x{}", multiplier), {}, ui::outlined(36));
        reader.refpoints.emplace_back(addSpoke(wheel, angle - segmentAngle / 2, 170));
        reader.refValues.push_back(multiplier);
        angle += segmentAngle;
    }
    ui::picture(centre, "rewards/wheel_rim");
    addLights(centre);
    ui::picture(centre, "rewards/wheel_hub");
    reader.centerpoint = centre;
    reader.Targetpoint = ui::picture(centre, "rewards/wheel_pointer", {0, 200});
    return wheel;
}

Label& addReadout(Object& desk, std::string caption, float x) {
    ui::label(desk, std::move(caption), {x, 52}, ui::body(21));
    return ui::label(ui::panel(desk, "ui/inset", {92, 56}, {x, 8}), "", {}, ui::outlined(30));
}

}  // namespace

void addSpinWheel(const MapAnchors& map) {
    Object& page = ui::group(map.overlay, "SpinWheelPage", ui::units(0, SpinWheelAnim::hiddenY, mapPopupDepth));
    SpinWheelAnim& slide = page.add<SpinWheelAnim>();
    page.add<Dailynew>().testnew = "SpinFirstRun";

    // The page comes to rest below the middle of the screen; these are places on the screen from there.
    const float middle = -SpinWheelAnim::shownY / page.unitsPerPixel();
    Object& sheet = ui::popup(page, "WheelSheet", "Lucky wheel", {500, 820}, {0, middle - 10});
    slide.CloseBtn = ui::closeButton(sheet, "Spin_Close");
    slide.SpinBtn = ui::group(page, "Spin", {0, middle - 344, -1});
    Object& wheel = ui::touchable(ui::group(page, "Wheel", {0, middle + 122, -0.01f}), {400, 400});
    Spinit& spin = wheel.add<Spinit>();
    spin.SpinWheel = addWheel(wheel);
    Object& button = ui::buttonFace(*slide.SpinBtn, "SpinBtn", "Spin!", {}, ui::Tone::Go, 240);
    ui::faintUnless(button, [&spin] { return spin.canSpin(); }).add<SpinButton>(spin);

    Object& desk = ui::panel(sheet, "ui/card", {440, 160}, {0, -212, -0.02f});
    spin.BetAmount = addReadout(desk, "Bet", -110);
    ui::faintUnless(ui::iconButton(desk, "Spin_Minus", "icons/minus", {-182, 8}, ui::Tone::Alt, 46), Spinit::betIsOpen);
    ui::faintUnless(ui::iconButton(desk, "Spin_Plus", "icons/plus", {-38, 8}, ui::Tone::Alt, 46), Spinit::betIsOpen);
    spin.GetNo = addReadout(desk, "Times", 48);
    spin.GetCoins = addReadout(desk, "You win", 152);
    ui::label(desk, "You have", {-76, -47}, ui::body(21));
    spin.TotalMoney = ui::counter(desk, "WheelCoins", "icons/coin", {60, -47});
}

}  // namespace tarnwick
