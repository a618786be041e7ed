/*
 * Builds the bar of power buttons at the bottom of a level, with the lollipop's blow, the box for
 * buying a power and the notice for a locked one. BoosterStrip and ExtraPack on the bar hold the
 * parts that change, so both are added before anything that fills them. Buttons are laid out in
 * the order of stripOrder, but slots, icons and stock labels are found by the index of the power.
 * The order on screen can therefore change without touching those tables.
 */
#include "scenes/level/power_strip.h"

#include <array>
#include <string>

#include "level/effects.h"
#include "platform/render/particles.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"
#include "progress/events.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/power_dispatcher.h"
#include "scenes/ui/showcase.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

constexpr float barZ = 55;
// Depth of the two popups on the stage. Being smaller than barZ, it brings them in front of the
// bar.
constexpr float popupZ = -24;
constexpr float buttonSize = 80;

// By Power.
constexpr std::array powerIcons{"icons/power_lollipop", "icons/power_magic", "icons/power_rocket_h",
                                "icons/power_rocket_v", "icons/power_cross", "icons/power_swap",
                                "icons/power_grid",     "icons/power_paint"};

// The power buttons follow the order in which they are earned.
constexpr std::array stripOrder{Power::Lollipop,   Power::ZipZap,    Power::GridBomb,     Power::MagicBall,
                                Power::FreeSwitch, Power::RowRocket, Power::ColumnRocket, Power::ColourChanger};

Object& addHighlight(Object& button) {
    Object& highlight = ui::group(button, "Highlight");
    ui::picture(highlight, "light/glow", {}, 170).get<SpriteRenderer>()->color = rgb(0xfff27a);
    ui::turningRays(highlight, 150);
    // The rim is 100 pixels wide around an 80 pixel button and swells to 108, so the light shows
    // beyond the button's edge.
    Object& rim = ui::picture(highlight, "ui/round_go", {}, buttonSize + 20);
    tween::scaleTo(rim, {1.08f, 1.08f}, 0.4f).ease(Ease::InOutSine).pingPong();
    return highlight;
}

Object& addPadlock(Object& button) {
    Object& padlock = ui::group(button, "Locked");
    ui::picture(padlock, "icons/lock", {24, -23}, 36);
    return padlock;
}

// Builds one button and records its parts in the slot of its power. The object is named after the
// power's identifier.
void addPowerButton(Object& row, Power power, BoosterStrip& strip, ExtraPack& stocks) {
    Object& button = ui::group(row, std::string(identifierOf(power)));
    ui::touchable(button, {buttonSize, buttonSize}).add<Extrapack_btns>();

    // A reference, so that the lines below fill the strip's own slot and not a copy.
    BoosterStrip::Slot& slot = strip.slots[indexOf(power)];
    slot.button = button;
    slot.highlight = addHighlight(button);
    ui::picture(button, "ui/round_cream", {}, powerButtonRim);
    slot.icon = ui::picture(button, powerIcons[indexOf(power)], {0, 1}, 56);
    // Only the colour changer shows a fruit beside its icon. As a child of the icon it moves and
    // scales with it, and the stocks keep its renderer so that the picture can be changed.
    if (power == Power::ColourChanger)
        stocks.colorchangerPwr = ui::picture(*slot.icon, "pieces/fruit_0", {-20, 20}, 34).get<SpriteRenderer>();
    slot.disabledBackground = addPadlock(button);

    Object& badge = ui::group(button, "Count", {25, -24});
    slot.numberBadge = badge;
    stocks.specialPacks_txt[indexOf(power)] = ui::badge(badge, "+", {});
}

// A single burst of 16 sparks. Their depth of -11 is just in front of the lollipop's grip at -10.
void buildLollipopSparks(Object& sparks) {
    ui::group(sparks, "Sparks", {0, 0, -11})
        .add<ParticleSystem>(Emission{.sprites = {Sprite("effects/sparkle"), Sprite("effects/star")},
                                      .colors = {rgb(0xffffff), rgb(0xffe36b), rgb(0xff9ec4)},
                                      .burst = 16,
                                      .lifetime = {0.35f, 0.6f},
                                      .size = {16, 30},
                                      .endScale = 0.4f,
                                      .speed = {160, 340},
                                      .drag = 4,
                                      .spin = {-300, 300}});
}

// The lollipop hangs from the end of its stick, so that turning it brings its head down on the piece. The blow lands
// as the piece pops, a second after the lollipop appeared.
void addLollipop(Object& stage, BoosterStrip& strip) {
    Object& lollipop = ui::group(stage, "Lollipop");
    Object& grip = ui::group(lollipop, "Grip", {23, -26, -10});
    ui::picture(grip, "icons/power_lollipop", {-18, 20}, 52);
    auto& landing = grip.add<AnimFalse>();
    // The camera is looked up by its tag right here, so it has to be in the scene before the strip
    // is built.
    landing.GamePlayCam = findTagged("MainCamera");
    // The grip rests until 0.5, leans back to -55 degrees by 0.9 and strikes through to 8 degrees
    // at 1. The strike takes a quarter of the time of the windup, which makes it look like a blow.
    const Track swing{grip, Channel::Rotation, {{0.5f, 0}, {0.9f, -55, Ease::OutQuad}, {1, 8, Ease::InQuad}}};
    // The event at 1 falls on the last key of the swing. The function holds a reference to a
    // component on the same object as the animator, so the two exist together.
    grip.add<Animator>().addState(
        {.name = "Swing", .tracks = {swing}, .events = {{1, [&landing] { landing.CheckLastFrame(); }}}});
    strip.lolipopanim = lollipop;
    // A template and not an object: the sparks are made only when the strip builds them.
    strip.lolipopanimeffect = {"LollipopSparks", buildLollipopSparks};
}

Object& addPowerPicture(Object& showcase, Power power) {
    return ui::picture(showcase, powerIcons[indexOf(power)], {}, 116);
}

// A page over a tint, titled with a power's name.
Object& addPowerPage(Object& popup, Vec2 size) {
    // The depth is relative to the popup, so 1 puts the tint just behind the page at 0.
    ui::tint(popup, "Tint", 1);
    Object& page = ui::popup(popup, "Page", "Power", size);
    page.add<ui::PopIn>();
    return page;
}

void addBuyBox(Object& stage, BoosterStrip& strip) {
    Object& box = ui::group(stage, "BuyBox", {0, 0, popupZ});
    Object& page = addPowerPage(box, {440, 540});
    strip.buyConformBox = box;
    // The page is titled "Power" at first. The strip keeps the label and can write the name of the
    // chosen power there.
    strip.boostername = page.find("Title")->get<Label>();

    Object& showcase = ui::showcase(page, {0, 125});
    // The five pictures lie on the same spot of the showcase. The strip holds each one separately,
    // and choosing among them is left to it.
    strip.disp_bx_loly = addPowerPicture(showcase, Power::Lollipop);
    strip.disp_bx_magic = addPowerPicture(showcase, Power::MagicBall);
    strip.disp_bx_chacoplus = addPowerPicture(showcase, Power::ZipZap);
    strip.disp_bx_freeswitch = addPowerPicture(showcase, Power::FreeSwitch);
    strip.disp_bx_grid = addPowerPicture(showcase, Power::GridBomb);
    ui::label(showcase, "x" + std::to_string(powersPerPack), {72, -42}, ui::outlined(42));
    strip.Discription = ui::label(page, "", {0, 5}, ui::body(26));

    ui::panel(page, "ui/inset", {270, 92}, {0, -88});
    ui::picture(page, "icons/coin_pile", {-84, -88}, 64);
    TextStyle account = ui::body(22, 0);
    account.align = Align::Left;
    // Both texts start at x -38, so 160 pixels take them to 122, inside the inset's right edge at
    // 135.
    account.maxWidth = 160;
    strip.availablecoins = ui::label(page, "", {-38, -105}, account);
    // The price reuses the style of the balance in a larger size and stands above it.
    account.size = 30;
    strip.boostercost = ui::label(page, "", {-38, -72}, account);

    ui::button(page, "Boo_Conf_Yes", "Buy", {0, -188});
    ui::closeButton(page, "Boo_Conf_No");
}

void addLockPopup(Object& stage) {
    Object& popup = ui::group(stage, "BoosterLockPopup", {0, 0, popupZ});
    Object& page = addPowerPage(popup, {440, 380});
    auto& lock = popup.add<BoosterLockPopup>();
    lock.BoosterName = page.find("Title")->get<Label>();

    Object& showcase = ui::showcase(page, {0, 30});
    // The picture at index i belongs to earnedPowers[i], so LockBooster needs a place for each
    // earned power. These pictures also share one spot, under the padlock.
    for (std::size_t i = 0; i < earnedPowers.size(); ++i)
        lock.LockBooster[i] = addPowerPicture(showcase, earnedPowers[i].power);
    ui::picture(showcase, "icons/lock", {58, -44}, 60);
    lock.UnlockText = ui::label(page, "", {0, -105}, ui::body(30));
    ui::closeButton(page, "DiscriptPopupClose");
}

}  // namespace

void addPowerStrip(Object& stage) {
    Object& bar = ui::group(stage, "BoosterPanel", {0, powerRowY, barZ});
    // A tall screen shows the bottom of the bar, and the posts that it stands on.
    for (const float x : {-190.f, 190.f}) ui::panel(bar, "ui/wood_bar", {54, 220}, {x, -140});
    ui::panel(bar, "ui/wood_bar", {590, 140}, {0, -12});

    auto& strip = bar.add<BoosterStrip>();
    auto& stocks = bar.add<ExtraPack>();
    // Has a purchase refresh the numbers on the buttons through the event, without the shop
    // knowing the strip.
    ListenerClass::PowerBoughtEvent.subscribe(stocks, &ExtraPack::showBoughtStock);
    bar.add<PowerDispatcher>();
    // Colour numbers are the indexes of this list, so the pictures must be added in rising order.
    for (int colour = 0; colour < 6; ++colour)
        stocks.colourPictures.emplace_back("pieces/fruit_" + std::to_string(colour));

    Object& row = ui::group(bar, "Powers", {44, 0, -1});
    // The strip measures the row in units, so the 430 pixels are converted with the row's own
    // pixel size.
    strip.rowWidth = 430 * row.unitsPerPixel();
    for (const Power power : stripOrder) addPowerButton(row, power, strip, stocks);

    // The lollipop and the popups hang on the stage and not on the bar. Under the bar, the popups'
    // depth of -24 would be added to 55 and leave them at 31, behind the board's pages.
    addLollipop(stage, strip);
    addBuyBox(stage, strip);
    addLockPopup(stage);
}

}  // namespace tarnwick
