/*
 * Reads the savings out of the preferences and throws DriverError when they do not add up. check()
 * judges one state by itself; checkFollows() does that first and then judges the change from the
 * state before. A loss of coins must equal the price of the stock that grew or, if none did, match
 * other goods, which are told apart by their price.
 */
#include "soak/savings.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/driver.h"
#include "platform/storage/preferences.h"
#include "progress/count_timer.h"
#include "rules/pieces/powers.h"
#include "shell/map/booster_panel.h"
#include "shell/map/level_map.h"
#include "shell/map/spin_wheel.h"

namespace tarnwick {
namespace {

using Store = StoreManager;

// A stock that grew counts as one pack, however much it grew, and one that shrank counts as
// nothing. Packs of different kinds in one step add up.
int priceOfNewStock(const Savings& before, const Savings& after) {
    int price = 0;
    for (const Power power : allPowers)
        if (after.powers[indexOf(power)] > before.powers[indexOf(power)]) price += packPriceOf(power);
    for (std::size_t i = 0; i < after.boosters.size(); ++i)
        if (after.boosters[i] > before.boosters[i]) price += BoosterPanel::packPrice;
    return price;
}

bool hasPassed(const Savings& savings, int level) {
    // Levels above the offset are challenges: offset + 3 is challenge 3, passed once
    // unlockedChallenge is at least 4.
    const int challenge = level - LoadThisLevel::challengeOffset;
    return challenge > 0 ? savings.unlockedChallenge > challenge : savings.unlockedLevel > level;
}

// The goods that are not stock. Extra moves and time last only as long as the level does, so nothing shows for them.
bool accountsFor(int paid, const Savings& after, int level) {
    // The exact prices come first. Only a sum that matches none of them and is below moves_amt is
    // taken as paid for a spin.
    if (paid == Store::life_amt) return after.lives == CountTimer::MAX_NO_OF_LIVES;
    if (paid == Store::skiplevel_amt) return hasPassed(after, level);
    return paid == Store::moves_amt || paid == Store::time_amt || (paid < Store::moves_amt && after.spins > 0);
}

}  // namespace

Savings Savings::of(const Preferences& stored) {
    Savings savings{.coins = stored.getInt(Store::KEY_COINS),
                    .owed = stored.getInt(Store::owedCoinsKey),
                    .lives = stored.getInt(CountTimer::livesKey),
                    .spins = stored.getInt(Spinit::spinCountKey),
                    .unlockedLevel = stored.getInt(Store::levelsUnlockedStr),
                    .unlockedChallenge = stored.getInt(Store::levelsUnlockedDaillyChallenge),
                    .powers = Store::firstPowerStocks,
                    .boosters = {stored.getInt(Store::BOOSTER_KEY1), stored.getInt(Store::BOOSTER_KEY2),
                                 stored.getInt(Store::BOOSTER_KEY3)}};
    const std::vector<int> powers = stored.getIntArray(Store::inboosterkey);
    // A stored array that is too short leaves the remaining powers at their first stocks, and one
    // that is too long is cut off.
    std::copy_n(powers.begin(), std::min(powers.size(), savings.powers.size()), savings.powers.begin());
    // The last character is never written and stays zero, which ends the text for check() and
    // describe().
    stored.getString(Store::levelstarsStr).copy(savings.stars.data(), savings.stars.size() - 1);
    return savings;
}

std::string Savings::describe() const {
    return fmt::format("{}+{} coins, {} lives, {} spins, level {}, challenge {}, powers {}, boosters {}, stars {}",
                       coins, owed, lives, spins, unlockedLevel, unlockedChallenge, fmt::join(powers, "/"),
                       fmt::join(boosters, "/"), stars.data());
}

void Savings::check() const {
    if (std::min({coins, owed, lives, std::ranges::min(powers), std::ranges::min(boosters)}) < 0)
        throw DriverError("a count is below zero: " + describe());
    // Level n has its digit at n - 1. With level 5 unlocked, the first four digits must not be '0'
    // and any later ones must be.
    for (int level = 1; stars[level - 1] != '\0'; ++level)
        if ((stars[level - 1] != '0') != (level < unlockedLevel))
            throw DriverError(fmt::format("the stars of level {} disagree with its lock: {}", level, describe()));
}

void Savings::checkFollows(const Savings& before, int level) const {
    check();
    const auto require = [&](bool holds, const char* otherwise) {
        if (!holds)
            throw DriverError(fmt::format("{}\n  from {}\n  to   {}", otherwise, before.describe(), describe()));
    };
    // Stars are compared place by place. The zero that fills the unused end is less than any
    // digit, so the text may grow but not shrink.
    require(unlockedLevel >= before.unlockedLevel && unlockedChallenge >= before.unlockedChallenge &&
                std::ranges::equal(stars, before.stars, std::ranges::greater_equal{}),
            "progress was lost");
    require(unlockedChallenge == before.unlockedChallenge || owed > before.owed,
            "a challenge was passed without its reward");
    // What is owed may only go down by turning into coins: 100 and 50 owed may become 150 and 0,
    // but not 140 and 0.
    require(owed >= before.owed || coins + owed == before.coins + before.owed, "coins that were won went missing");

    // Negative when coins came in. Stock that grows in such a step fails, as its price cannot
    // match.
    const int paid = before.coins - coins;
    if (const int price = priceOfNewStock(before, *this); price > 0)
        require(paid == price, "stock came without its payment");
    else if (paid > 0)
        require(accountsFor(paid, *this, level), "a payment came without its goods");
}

}  // namespace tarnwick
