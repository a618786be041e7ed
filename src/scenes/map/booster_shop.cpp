#include "scenes/map/booster_shop.h"

#include <string>

#include "pieces/booster_panel.h"
#include "scenes/ui/showcase.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {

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
    ui::label(page, "Start a level with one\nalready on the board", {0, -12}, ui::body(26));

    ui::label(page, "You have", {-78, -88}, ui::body(24));
    shop.TotalCoins = ui::counter(page, "ShopCoins", "icons/coin", {64, -88});
    ui::priceButton(page, "BOOSTER_BUY", "Buy", BoosterPanel::packPrice, {0, -172}, ui::Tone::Go, 260);
    ui::closeButton(page, "BPClose");
}

}  // namespace tarnwick
