#include "scenes/map/booster_shop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "scenes/ui/showcase.h"
#include "scenes/ui/widgets.h"
#include "shell/map/booster_panel.h"

namespace tarnwick {
namespace {

// Fades a leaf of the strip as it slides away from the middle of the page.
class FadesAtTheSides : public Component {
public:
    explicit FadesAtTheSides(Object& page) : page_(page) {}

private:
    static constexpr float fadeWidth = 150;

    void onUpdate() override {
        if (page_->localScale.x < 0.01f) return;  // Put away.
        const float off = std::abs(page_->toLocal(object().position()).x) / page_->unitsPerPixel();
        const float opacity = std::clamp(1 - off / fadeWidth, 0.f, 1.f);
        if (std::abs(object().opacity - opacity) > 0.001f) object().opacity = opacity;
    }

    Ref<Object> page_;
};

// Two leaves of words, and the arrows that slide from one to the other. The arrows take the strip to two fixed
// places, so the frame's units are sized to put those one leaf apart.
void addLeaves(Object& page) {
    constexpr float leafPitch = 231;  // The distance between the arrows' two places.
    constexpr float unit = leafPitch / (5.7f + 17.4f);
    Object& frame = ui::group(page, "Leaves", {-5.7f * unit, -14});
    frame.setScale(page.unitsPerPixel() * unit);
    frame.setUnitsPerPixel(1 / unit);
    Object& strip = ui::group(frame, "AllBoosterPannel", {5.7f * unit, 0});
    const std::array<const char*, 2> words{"Start a level with one\nalready on the board",
                                           "Tick it on the level's\nstart page to use one"};
    for (std::size_t leaf = 0; leaf < words.size(); ++leaf) {
        Object& holder = ui::group(strip, "Leaf", {static_cast<float>(leaf) * leafPitch, 0});
        ui::label(holder, words[leaf], {}, ui::body(26)).object().add<FadesAtTheSides>(page);
    }
    for (const auto& [name, icon, x] :
         {std::tuple{"Left_Arrow", "icons/left", -188.f}, std::tuple{"Right_Arrow", "icons/right", 188.f}}) {
        Object& arrow = ui::picture(page, icon, {x, -14, -0.1f}, 34);
        arrow.name = name;
        ui::touchable(arrow, {56, 64}).add<BosterPannelMove>().AllBoosterPannel = strip;
    }
}

}  // namespace

void addBoosterShop(Object& root) {
    Object& page = ui::popup(root, "BoosterShop", "Booster", {440, 520}, {0, 0, -20});
    page.setScale(0);
    auto& shop = page.add<BoosterPanel>();
    shop.boostername_title = page.find("Title")->get<Label>();

    Object& showcase = ui::showcase(page, {0, 110});
    shop.booster1 = ui::picture(showcase, "icons/booster_1", {}, 116);
    shop.booster2 = ui::picture(showcase, "icons/booster_3", {}, 116);
    shop.booster3 = ui::picture(showcase, "icons/booster_2", {}, 116);
    ui::label(showcase, "x" + std::to_string(BoosterPanel::packSize), {72, -42}, ui::outlined(42));
    addLeaves(page);
    page.add<BoosterPannelCam>();

    ui::label(page, "You have", {-78, -88}, ui::body(24));
    shop.TotalCoins = ui::counter(page, "ShopCoins", "icons/coin", {64, -88});
    ui::priceButton(page, "BOOSTER_BUY", "Buy", BoosterPanel::packPrice, {0, -172}, ui::Tone::Go, 260);
    ui::closeButton(page, "BPClose");
}

}  // namespace tarnwick
