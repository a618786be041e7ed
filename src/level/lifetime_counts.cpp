/*
 * Adds to the player's lifetime counters whenever the board announces something that counts.
 * onCreate subscribes to four events, and each handler looks its kind up in a constant table that
 * pairs it with a counter. A kind without a row is passed over, so counting a new one takes a row
 * here. The component keeps no totals of its own; they go to GSConfig.
 */
#include "level/lifetime_counts.h"

#include <array>
#include <utility>

#include "online/game_services.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/piece_definition.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/powers.h"

namespace tarnwick {
namespace {

using Counted = std::pair<int, Lifetime>;  // A kind, and the counter that it adds to.

constexpr std::array specials{
    Counted{pieceKind::horizontal, Lifetime::HorizontalStripesMade},
    Counted{pieceKind::vertical, Lifetime::VerticalStripesMade},
    Counted{pieceKind::bomb, Lifetime::BombsMade},
    Counted{pieceKind::blaster, Lifetime::BlastersMade},
    Counted{pieceKind::colourBall, Lifetime::ColourBallsMade},
};

// These rows hold panel kinds, while the other two kind tables hold piece kinds. Both are stored
// as plain int, so the compiler will not notice a kind put in the wrong table.
constexpr std::array blockers{
    Counted{panelKind::frost, Lifetime::FrostBroken},      Counted{panelKind::locked, Lifetime::LocksBroken},
    Counted{panelKind::rock, Lifetime::RocksBroken},       Counted{panelKind::shaded, Lifetime::ShadesBroken},
    Counted{panelKind::breakableIce, Lifetime::IceBroken},
};

constexpr std::array collected{
    Counted{pieceKind::climber, Lifetime::ClimbersCollected},
    Counted{pieceKind::timerBomb, Lifetime::TimerBombsDestroyed},
    Counted{pieceKind::treasure, Lifetime::TreasuresCollected},
};

// Only those that the player earns on the map are counted.
constexpr std::array<std::pair<Power, Lifetime>, earnedPowers.size()> powersUsed{{
    {Power::Lollipop, Lifetime::LollipopsUsed},
    {Power::ZipZap, Lifetime::ZipZapsUsed},
    {Power::GridBomb, Lifetime::GridBombsUsed},
    {Power::MagicBall, Lifetime::MagicBallsUsed},
    {Power::FreeSwitch, Lifetime::FreeSwitchesUsed},
}};

// The search does not stop at a match, so a kind listed in two rows would add to both counters.
template <std::size_t size>
void countKind(const std::array<Counted, size>& table, int kind) {
    for (const auto& [each, counter] : table)
        if (each == kind) GSConfig::count(counter);
}

}  // namespace

void LifetimeCounts::onCreate() {
    // The event brings a cell, not a kind, so each row asks the cell whether it holds that kind.
    played<play::SpecialMade>().subscribe(*this, [](const play::SpecialMade& made) {
        for (const auto& [kind, counter] : specials)
            if (made.cell.holds(kind)) GSConfig::count(counter);
    });
    played<play::BlockerBroken>().subscribe(
        *this, [](const play::BlockerBroken& broken) { countKind(blockers, broken.panelKind); });
    played<play::Collected>().subscribe(*this,
                                        [](const play::Collected& piece) { countKind(collected, piece.pieceKind); });
    played<play::PowerUsed>().subscribe(*this, [](const play::PowerUsed& used) {
        // The table's length is tied to earnedPowers: a row too many fails to compile, but a
        // missing one leaves a value-initialised pair that this loop also compares.
        for (const auto& [power, counter] : powersUsed)
            if (power == used.power) GSConfig::count(counter);
    });
}

}  // namespace tarnwick
