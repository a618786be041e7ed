#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "online/game_services.h"
#include "progress/store_manager.h"

namespace tarnwick {

// The in-level powers, in the order in which their stocks are stored.
enum class Power { Lollipop, MagicBall, RowRocket, ColumnRocket, ZipZap, FreeSwitch, GridBomb, ColourChanger };

inline constexpr std::array allPowers{Power::Lollipop, Power::MagicBall,  Power::RowRocket, Power::ColumnRocket,
                                      Power::ZipZap,   Power::FreeSwitch, Power::GridBomb,  Power::ColourChanger};

constexpr std::size_t indexOf(Power power) {
    return static_cast<std::size_t>(power);
}

// A power that the player earns on the map. The rockets and the colour changer are not among them.
struct EarnedPower {
    Power power;
    int afterLevel;
    const char* unlockedKey;  // The preference that records that it has been earned.
    int buyBox;
    Lifetime usageCounter;
    const char* description;
};

// In the order of Extrapack_btns::powerupnames and of the lock popup's pictures.
inline constexpr std::array earnedPowers{
    EarnedPower{Power::Lollipop, StoreManager::LOLIPOP_UNLOCK_LVL, StoreManager::LOLIPOP_UNLOCK_LVL_STR, 1,
                Lifetime::LollipopsUsed, "Pops one element\nfrom the board"},
    EarnedPower{Power::ZipZap, StoreManager::CHACOPLUS_UNLOCK_LVL, StoreManager::CHACOPLUS_UNLOCK_LVL_STR, 3,
                Lifetime::ZipZapsUsed, "Clears one row and one\ncolumn full of jellies"},
    EarnedPower{Power::GridBomb, StoreManager::GRID_UNLOCK_LVL, StoreManager::GRID_UNLOCK_LVL_STR, 5,
                Lifetime::GridBombsUsed, "Explodes to clear\nnearby jellies"},
    EarnedPower{Power::MagicBall, StoreManager::MAGIC_UNLOCK_LVL, StoreManager::MAGIC_UNLOCK_LVL_STR, 2,
                Lifetime::MagicBallsUsed, "Removes all jellies of\none color from the board"},
    EarnedPower{Power::FreeSwitch, StoreManager::SWAP_UNLOCK_LVL, StoreManager::SWAP_UNLOCK_LVL_STR, 4,
                Lifetime::FreeSwitchesUsed, "Helps to make\none free swap"},
};

// The power's place in earnedPowers.
constexpr std::optional<std::size_t> earnedIndexOf(Power power) {
    for (std::size_t i = 0; i < earnedPowers.size(); ++i)
        if (earnedPowers[i].power == power) return i;
    return std::nullopt;
}

// The name of the power's button, by which it is also selected and bought.
std::string_view identifierOf(Power power);
std::optional<Power> powerNamed(std::string_view identifier);

// Powers are sold in packs.
inline constexpr int powersPerPack = 3;
int packPriceOf(Power power);
// Takes the coins for a pack, and answers false when there are too few.
bool payForPackOf(Power power);

}  // namespace tarnwick
