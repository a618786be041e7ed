/*
 * Holds what panel kinds share: taking a hit, counting a broken blocker and answering a click. A
 * hit lowers the durability here, and BoardPanel then decides whether the panel is rebuilt or
 * replaced; replacing it leads to onPanelDestroy, where the level's remaining count and its label
 * are updated.
 */
#include "rules/engine/board/board_cell.h"

#include <algorithm>
#include <array>

#include "rules/engine/armed_powers.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"

namespace tarnwick {
namespace {

// Where the breaking of a kind of blocker is counted.
struct Tally {
    int kind;
    int LevelVO::*remaining;
    Ref<Label> LevelGoals::*label;
};

constexpr std::array tallies{
    Tally{panelKind::frost, &LevelVO::FrozenCount, &LevelGoals::FrozenCountText},
    Tally{panelKind::locked, &LevelVO::lockCount, &LevelGoals::LockCountText},
    Tally{panelKind::rock, &LevelVO::rockCount, &LevelGoals::RockCountText},
    Tally{panelKind::shaded, &LevelVO::ShaddedpanelCount, &LevelGoals::ShadedPanelText},
    Tally{panelKind::breakableIce, &LevelVO::BearCount, &LevelGoals::BearCountText},
};
// A new goal kind without a row, or a row for a kind that is no goal, stops the build.
static_assert(std::ranges::all_of(tallies, [](const Tally& tally) { return panelRulesOf[tally.kind].goal; }) &&
                  std::ranges::count_if(panelRulesOf, &PanelRules::goal) == std::ssize(tallies),
              "every kind of panel that is a goal is tallied, and no other");

}  // namespace

bool PanelDefinition::gotHit(BoardPanel& bp) {
    --bp.durability;
    // Played after the durability drops, so a kind can tell from a value below 0 that this hit
    // broke it.
    playAudioVisuals(bp);
    return true;
}

// Every blocker ends here, however it was broken, so each is counted exactly once.
void PanelDefinition::onPanelDestroy(BoardPanel& bp) {
    for (const Tally& tally : tallies) {
        if (bp.pnd != bp.master->gm->panelTypes[tally.kind]) continue;
        announce(play::BlockerBroken{tally.kind});
        int& remaining = KovoLevelParserXML::currentLevelVo.*tally.remaining;
        // Stops at 0, so breaking more blockers than the level asks for leaves the count there.
        remaining = std::max(remaining - 1, 0);
        if (const Ref<Label> label = (*BoardUtils::wc).*tally.label) label->text = std::to_string(remaining);
    }
}

void PanelDefinition::onPanelClicked(BoardPanel& bp) {
    if (!bp.master->gm->armedPowers().lollipopReady()) return;
    // A panel that does not react leaves the lollipop unspent. The base splashDamage returns
    // false, so a kind must override it to be struck.
    if (!bp.splashDamage()) return;
    bp.master->gm->armedPowers().lollipopSpent();
    // Kept in a member because the delayed call takes no argument.
    pannelposi = bp.master->position;
    after(0, &PanelDefinition::lollyPopAnim);
}

void PanelDefinition::lollyPopAnim() {
    // The board may be gone by the time the delayed call runs.
    if (BoardUtils::gm) BoardUtils::gm->armedPowers().swingLollipop(pannelposi);
}

}  // namespace tarnwick
