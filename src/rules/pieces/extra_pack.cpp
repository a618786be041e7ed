/*
 * Keeps the player's stocks of the in-level powers and handles the buttons that select and buy
 * them. The state is static and shared: powerPacks holds the counts, selectedPowerIs the chosen
 * name and clickcount the highlight. A tap ends the old selection, then shows the lock box, the
 * buy box or a new highlight; the buy box's answer relies on the name that the tap left behind.
 * The functions of the level's purse are optional, so each is tested before it is called.
 */
#include "rules/pieces/booster_strip.h"

#include <algorithm>

#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/level_pages.h"

namespace tarnwick {

namespace {

void keepStocks() {
    if (const PowerPurse& purse = levelPurse(); purse.keepStocks) purse.keepStocks(ExtraPack::powerPacks);
}

}  // namespace

void ExtraPack::onCreate() {
    mee = this;
}

void ExtraPack::showBoughtStock(const std::string& product) {
    const std::optional<Power> power = powerNamed(product);
    if (!power) return;
    // Only the label changes here, so the stock must have been raised beforehand. A name that is
    // no power, or a missing label, is ignored.
    if (const Ref<Label>& stock = specialPacks_txt[indexOf(*power)]) stock->text = std::to_string(stockOf(*power));
}

void ExtraPack::onStart() {
    const PowerPurse& purse = levelPurse();
    // With no stock function in the purse every power starts at 0, and its label shows a plus
    // sign.
    powerPacks = purse.stocks ? purse.stocks() : std::vector<int>(allPowers.size());
    updatePowerpackText();

    // The colour is kept from level to level, but this level may have fewer.
    if (ColorPowerNumber >= BoardUtils::gm->NumOfActiveType) ColorPowerNumber = 0;
    showPaintColour();
}

void ExtraPack::spend(Power power) {
    int& stock = powerPacks[indexOf(power)];
    // A stock of 1 becomes 0, and a stock of 0 stays there instead of reaching -1.
    stock = std::max(stock - 1, 0);
    keepStocks();
    // Runs after the count has changed, so the labels show the new one. It clears the highlight
    // but not selectedPowerIs, so the power is still selected but no longer armed.
    Extrapack_btns::commonCodeForPowerUps();
}

void ExtraPack::updatePowerpackText() {
    for (const Power power : allPowers)
        specialPacks_txt[indexOf(power)]->text = stockOf(power) > 0 ? std::to_string(stockOf(power)) : "+";
}

void ExtraPack::colorbomb() {
    ColorPowerNumber = BoardUtils::gm->ranType();
    showPaintColour();
}

void ExtraPack::showPaintColour() {
    // at() throws for a colour without a picture, so colourPictures needs an entry for every value
    // ColorPowerNumber can take.
    colorchangerPwr->sprite = colourPictures.at(ColorPowerNumber);
}

void Extrapack_btns::onStart() {
    // Both values last for the whole run, so a selection left over from the level before is
    // dropped here.
    clickcount = {};
    selectedPowerIs = noPower;
}

void Extrapack_btns::onPointerTap() {
    const std::optional<Power> power = powerNamed(object().name);
    if (!power || BoardUtils::wc->isGameOver) return;

    // Whatever this tap does, it ends the selection that went before.
    const bool wasHighlighted = clickcount[indexOf(*power)] > 0;
    // Has to come before commonCodeForPowerUps, which zeroes clickcount and with it the sign that
    // the swapper was highlighted.
    if (clickcount[indexOf(Power::FreeSwitch)] > 0) ExtraPack::Switchfreely = false;
    selectionEndedEvent.raise();
    commonCodeForPowerUps();
    selectedPowerIs = noPower;

    const std::optional<std::size_t> earned = earnedIndexOf(*power);
    if (!BoosterStrip::isEnabled(*power)) {
        if (earned)
            BoosterLockPopup::Obj->ShowBoosterLockpopup(*earned, powerupnames[*earned],
                                                        earnedPowers[*earned].afterLevel);
    } else if (ExtraPack::stockOf(*power) < 1) {
        selectedPowerIs = object().name;  // Tells the yes button what to buy.
        BoosterStrip::obj->ShowPurchaseConform(earned ? earnedPowers[*earned].buyBox : BoosterStrip::plainBuyBox);
    } else if (!wasHighlighted) {
        // A second tap on a highlighted power does not get here, so it simply leaves the power
        // deselected.
        selectedPowerIs = object().name;
        clickcount[indexOf(*power)] = 1;
        BoosterStrip::obj->HiLightIcon(selectedPowerIs);
    }
}

void Extrapack_btns::clearSelections() {
    BoosterStrip::obj->HiLightDownToNorm();
    clickcount = {};
}

void Extrapack_btns::commonCodeForPowerUps() {
    ExtraPack::mee->updatePowerpackText();
    clearSelections();
}

void Extrapack_btns::ConformPurchasesBooster() {
    // If the stored name is not a power, as with "None", nothing is bought.
    if (const std::optional<Power> power = powerNamed(selectedPowerIs)) {
        // The box closes first: closing it unpauses the game, and the coin store pauses it again.
        BoosterStrip::obj->HidePurchaseConform();
        if (payForPackOf(*power)) {
            // The pack is added only once it is paid for, on top of whatever stock is left.
            ExtraPack::powerPacks[indexOf(*power)] += powersPerPack;
            if (const PowerPurse& purse = levelPurse(); purse.bought) purse.bought(*power);
        } else {
            ask(levelPages.showCoinStore);
        }
    }
    keepStocks();
    ClearPurchases();
}

}  // namespace tarnwick
