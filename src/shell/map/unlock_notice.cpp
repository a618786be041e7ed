/*
 * Announces a newly earned power on the map, once per power. The check compares the unlocked level
 * with the table of earned powers, fills in the texts and picture, and then hands over to a timed
 * chain: show the page, wait, slide it away and return the map to the unlocked level.
 */
#include <algorithm>
#include <array>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

struct Notice {
    Ref<Object> TargetBoard::*picture;
    const char* firstLine;
    const char* secondLine;
};

// In the order of earnedPowers.
constexpr std::array<Notice, earnedPowers.size()> notices{{
    {&TargetBoard::lolipop_pwr, "Pops one element ", "from the board"},
    {&TargetBoard::chacoplus_pwr, "Clears one row and", "one column full of fruits"},
    {&TargetBoard::grid_pwr, "Explodes to clear !", "nearby fruits"},
    {&TargetBoard::magic_pwr, "Removes all fruits of", "one color from the board"},
    {&TargetBoard::swap_pwr, "Helps to make", "one free swap"},
}};

}  // namespace

// A power matches only at the level right after the one that earns it: with afterLevel 5, the
// notice comes while the unlocked level is 6, not at 7.
void TargetBoard::checkUnlock() {
    for (const Notice& notice : notices) (this->*notice.picture)->setActive(false);
    const int unlocked = StoreManager::unlockedLevel();
    const auto earned = std::ranges::find_if(
        earnedPowers, [unlocked](const EarnedPower& power) { return power.afterLevel + 1 == unlocked; });
    if (earned == earnedPowers.end() || prefs().getInt(earned->unlockedKey) != 0) return;

    // Stored before anything is shown, so a notice cut short by closing the game does not come
    // again.
    prefs().setInt(earned->unlockedKey, 1);
    // One index serves earnedPowers, notices and powerupnames, so all three must keep the same
    // order.
    const auto index = static_cast<std::size_t>(earned - earnedPowers.begin());
    const Notice& notice = notices[index];
    boostername->text = Extrapack_btns::powerupnames[index];
    boosternametxt->text = notice.firstLine;
    boosternametxt2->text = notice.secondLine;
    (this->*notice.picture)->setActive(true);
    after(0.5f, &TargetBoard::showUnlockPower);
    powerupUnlock = true;
    // From the start, so that nothing can be opened under the notice.
    blackbg->setActive(true);
    blackbg->opacity = 0;
    tween::fadeTo(*blackbg, 1, 0.5f).delay(0.5f);
}

void TargetBoard::showUnlockPower() {
    boosterunlock->setActive(true);
    tween::moveLocalTo(*boosterunlock, {.y = 0}, 0.5f).delay(0.1f).ease(Ease::InOutBack);
    // Counted from the showing, which itself comes 0.5 after the check, so the page starts to
    // leave 3.5 after it.
    after(3, &TargetBoard::hideUnlockPower);
}

void TargetBoard::hideUnlockPower() {
    blackbg->setActive(false);
    tween::moveLocalTo(*boosterunlock, {.y = 40}, 0.5f).ease(Ease::InOutBack);
    LController::obj->StandOnLevel(StoreManager::unlockedLevel());
}

}  // namespace tarnwick
