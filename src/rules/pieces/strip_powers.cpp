/*
 * Answers the engine's questions about armed powers from the strip's shared state and hands
 * touches on to the dispatcher, keeping nothing of its own.
 */
#include "rules/pieces/strip_powers.h"

#include "rules/pieces/booster_strip.h"
#include "rules/pieces/power_dispatcher.h"

namespace tarnwick {

// True means that some power was selected, not that the dispatcher acted: a touch it drops because
// another is pending is still taken from the engine.
bool StripPowers::takeTouch(Board& cell) {
    if (Extrapack_btns::selectedPowerIs == Extrapack_btns::noPower) return false;
    PowerDispatcher::mee->touch(cell);
    return true;
}

bool StripPowers::lollipopSelected() const {
    return Extrapack_btns::isSelected(Power::Lollipop);
}

bool StripPowers::lollipopReady() const {
    return Extrapack_btns::isArmed(Power::Lollipop) && ExtraPack::stockOf(Power::Lollipop) >= 1;
}

void StripPowers::lollipopSpent() {
    ExtraPack::spend(Power::Lollipop);
    Extrapack_btns::selectedPowerIs = Extrapack_btns::noPower;
}

void StripPowers::swingLollipop(Vec3 world) {
    if (BoosterStrip::obj) BoosterStrip::obj->swingLollipop(world);
}

bool StripPowers::swapperSelected() const {
    return Extrapack_btns::isSelected(Power::FreeSwitch);
}

bool StripPowers::swapsFreely() const {
    return ExtraPack::Switchfreely;
}

// Completes what the dispatcher began: it raised Switchfreely without spending anything, so both
// are settled here.
void StripPowers::freeSwapSpent() {
    ExtraPack::spend(Power::FreeSwitch);
    ExtraPack::Switchfreely = false;
}

}  // namespace tarnwick
