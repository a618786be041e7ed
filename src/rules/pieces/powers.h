#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

// The in-level powers, in the order in which their stocks are stored.
enum class Power { Lollipop, MagicBall, RowRocket, ColumnRocket, ZipZap, FreeSwitch, GridBomb, ColourChanger };

inline constexpr std::array allPowers{Power::Lollipop, Power::MagicBall,  Power::RowRocket, Power::ColumnRocket,
                                      Power::ZipZap,   Power::FreeSwitch, Power::GridBomb,  Power::ColourChanger};

constexpr std::size_t indexOf(Power power) {
    return static_cast<std::size_t>(power);
}

// The name of each power's button, by which it is also selected and bought; in the order of allPowers.
inline constexpr std::array<const char*, allPowers.size()> powerIdentifiers{
    "loly_pwr",      "magic_pwr",      "rocketH_pwr",   "rocketV_pwr",
    "chocoplus_pwr", "freeSwitch_pwr", "chocogrid_pwr", "colorchanger_pwr"};

constexpr const char* identifierOf(Power power) {
    return powerIdentifiers[indexOf(power)];
}
std::optional<Power> powerNamed(std::string_view identifier);

// A power that the player earns on the map. The rockets and the colour changer are not among them.
struct EarnedPower {
    Power power;
    int afterLevel;           // It is the player's once this level has been won.
    const char* unlockedKey;  // The preference that records that it has been earned.
    int buyBox;
    const char* description;
};

// In the order of Extrapack_btns::powerupnames and of the lock popup's pictures.
inline constexpr std::array earnedPowers{
    EarnedPower{Power::Lollipop, 5, "IsLolipopUnlocked", 1, "Pops one element\nfrom the board"},
    EarnedPower{Power::ZipZap, 7, "IsChacoplusUnlocked", 3, "Clears one row and one\ncolumn full of jellies"},
    EarnedPower{Power::GridBomb, 9, "IsGridUnlocked", 5, "Explodes to clear\nnearby jellies"},
    EarnedPower{Power::MagicBall, 11, "IsMagicUnlocked", 2, "Removes all jellies of\none color from the board"},
    EarnedPower{Power::FreeSwitch, 12, "IsSwapUnlocked", 4, "Helps to make\none free swap"},
};

// The power's place in earnedPowers.
constexpr std::optional<std::size_t> earnedIndexOf(Power power) {
    for (std::size_t i = 0; i < earnedPowers.size(); ++i)
        if (earnedPowers[i].power == power) return i;
    return std::nullopt;
}

constexpr const EarnedPower& earnedPowerOf(Power power) {
    return earnedPowers[earnedIndexOf(power).value()];
}

// What the power strip is handed of the player's progress and purse as the level opens (`LevelOpening::purse`): how
// far the player has come, the stocks of the powers and the coins that buy them. The level's scene fills it in from
// the store. A level opened without one, or with a part of it left blank, has earned no power, has none in stock and
// can buy none.
struct PowerPurse {
    int unlockedLevel = 1;   // The furthest level open on the map: the powers earned below it are at hand,
    bool challenge = false;  // and on a challenge's level every one that can be earned.
    std::function<void(const EarnedPower&)> noteEarned;
    std::function<std::vector<int>()> stocks;  // By Power.
    std::function<void(const std::vector<int>&)> keepStocks;
    std::function<int()> coins;
    std::function<int(Power)> packPrice;
    // Takes the coins for a pack, and answers false when there are too few.
    std::function<bool(Power)> payForPack;
    std::function<void(Power)> bought;  // Once the pack has joined the stocks.
};

// The loaded level's; outside a level, one that holds nothing.
const PowerPurse& levelPurse();

// Powers are sold in packs.
inline constexpr int powersPerPack = 3;
int packPriceOf(Power power);
// Takes the coins for a pack, and answers false when there are too few.
bool payForPackOf(Power power);

namespace play {
struct PowerUsed {
    Power power;
};
}  // namespace play

}  // namespace tarnwick
