/*
 * Fills a page with a lit pile of coins, the player's balance and the ways to win more. The rays
 * go in before the pile because later pieces are drawn on top.
 */
#include "scenes/ui/coin_store.h"

#include "scenes/ui/showcase.h"

namespace tarnwick::ui {
namespace {

void addCoinSource(Object& page, std::string_view icon, std::string text, float y) {
    // Rows are 84 high and their places 96 apart (-72 and -168), which leaves a gap of 12.
    Object& row = panel(page, "ui/inset", {380, 84}, {0, y});
    picture(row, icon, {-140, 0}, 64);
    label(row, std::move(text), {36, 1}, body(24, 270));
}

}  // namespace

Label& fillCoinStore(Object& page, std::string lead) {
    turningRays(group(page, "Glory", {0, 140}), 220);
    picture(page, "icons/coin_pile", {0, 146}, 130);
    Label& balance = counter(page, "Balance", "icons/coin", {0, 52}, 160);
    label(page, std::move(lead), {0, -2}, body(25));
    addCoinSource(page, "icons/wheel", "Spin the wheel,\nfree once a day", -72);
    addCoinSource(page, "icons/challenge", "Beat a challenge\nfor up to 100 coins", -168);
    return balance;
}

}  // namespace tarnwick::ui
