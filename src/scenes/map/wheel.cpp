#include <fmt/core.h>

#include <array>
#include <cmath>

#include "level/effects.h"
#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "presentation/decorations.h"
#include "presentation/lights.h"
#include "presentation/sound_managers.h"
#include "presentation/sound_player.h"
#include "scenes/map/map_parts.h"
#include "scenes/ui/availability.h"
#include "scenes/ui/showcase.h"
#include "shell/map/spin_wheel.h"

namespace tarnwick {
namespace {

// Clockwise from the top.
constexpr std::array<float, 8> multipliers{1, 0.5f, 1.5f, 0.5f, 0.5f, 1, 2, 0.5f};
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

// Each peg that passes the pointer clicks. At speed the clicks overlap, and the pool of sources grows to play them.
class PegTicks : public Component {
public:
    PegTicks(Spinit& wheel, SoundManager& pool) : wheel_(wheel), pool_(pool) {}

private:
    static constexpr float pegAngle = 360.f / 16;

    void onUpdate() override {
        const auto peg = static_cast<int>(std::floor(wheel_->SpinWheel->localRotation.z / pegAngle));
        if (peg != lastPeg_ && wheel_->isSpinning() && SETTINGUTILS::sound) pool_->PlayAudioClip(0);
        lastPeg_ = peg;
    }

    Ref<Spinit> wheel_;
    Ref<SoundManager> pool_;
    int lastPeg_ = 0;
};

// When a spin has stopped on a win: bursts round the wheel, a turning coin with the sum on it, and coins that fly to
// the coin counter.
class WinShow : public Component {
public:
    WinShow(Spinit& wheel, Object& show, Template coin) : wheel_(wheel), show_(show), coin_(std::move(coin)) {}

private:
    static constexpr int flyingCoins = 5;

    void onUpdate() override {
        if (wheel_->isSpinning()) spun_ = true;
        if (!spun_ || wheel_->isSpinning()) return;
        spun_ = false;
        const int win = std::atoi(wheel_->GetCoins->text.c_str());
        if (win <= 0) return;
        show_->find("Sum")->get<Label>()->text = "+" + std::to_string(win);
        show_->setActive(false);
        show_->setActive(true);
        for (int coin = 0; coin < flyingCoins; ++coin)
            after(0.5f + 0.12f * static_cast<float>(coin), [this] {
                Object& flying = instantiate(coin_, show_->position(), &object());
                tween::fadeTo(flying, 0, 0.25f).delay(0.45f).linear();
            });
        after(2.2f, [this] { show_->setActive(false); });
    }

    Ref<Spinit> wheel_;
    Ref<Object> show_;
    Template coin_;
    bool spun_ = false;
};

// A burst of flowers, leaves and stars at `spot`, made at the top of the scene and gone when it has settled.
Template confettiBurst(const Object& spot) {
    return {"WinBurst", [&spot](Object& burst) {
                burst.setUnitsPerPixel(spot.unitsPerPixel());
                burst.localPosition = spot.position();
                burst.add<ParticleSystem>(
                    Emission{.sprites = {Sprite("decor/flower"), Sprite("decor/leaf"), Sprite("icons/star")},
                             .colors = {rgb(0xff5a6a), rgb(0xffe45c), rgb(0x8be04e), rgb(0x6cb4ff), rgb(0xc078ff)},
                             .burst = 22,
                             .lifetime = {0.8f, 1.3f},
                             .size = {14, 26},
                             .endScale = 0.6f,
                             .speed = {180, 420},
                             .direction = {30, 150},
                             .gravity = 520,
                             .drag = 1.5f,
                             .spin = {-360, 360}});
                burst.destroyAfter(1.4f);
            }};
}

Template flyingCoin(float unitsPerPixel) {
    return {"FlyingCoin", [unitsPerPixel](Object& coin) {
                coin.setUnitsPerPixel(unitsPerPixel);
                ui::picture(coin, "icons/coin", {}, 46);
                coin.add<MOveObj>();
            }};
}

// Over the middle of the wheel. The coin turns as a coin does, about its upright axis.
void addWinShow(Object& page, Spinit& spin, ui::Place at) {
    Object& show = ui::group(page, "WinShow", at);
    show.setActive(false);
    auto& bursts = show.add<EffectInstanceSpinwheel>();
    constexpr std::array<ui::Place, 4> spots{{{-160, 150}, {160, 150}, {0, 220}, {0, -150}}};
    for (const ui::Place spot : spots) bursts.Effects.push_back(confettiBurst(ui::group(show, "BurstSpot", spot)));
    ui::turningRays(show, 300);
    Object& coin = ui::picture(show, "icons/coin", {0, 10, -0.2f}, 110);
    coin.add<Rotate>();
    // Glints that whirl at its rim.
    for (const ui::Place at : {ui::Place{-40, 46, -0.3f}, ui::Place{44, -30, -0.3f}}) {
        Object& glint = ui::picture(show, "icons/star", at, 30);
        glint.get<SpriteRenderer>()->color = rgb(0xfff6c0);
        glint.add<RotateRound>();
    }
    ui::label(show, "", {0, -70, -0.3f}, ui::outlined(46, ui::ink, rgb(0xfff08a))).object().name = "Sum";
    page.add<WinShow>(spin, show, flyingCoin(page.unitsPerPixel()));
}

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
    // Where the coins that are won fly to.
    spin.TotalMoney->object().parent()->tag = "Player";

    SoundManager& pool = SoundManager::Instance();
    pool.Clips = {AudioClip("effects/tick")};
    wheel.add<PegTicks>(spin, pool);
    addWinShow(page, spin, {0, middle + 122, -0.5f});
}

}  // namespace tarnwick
