/*
 * Presents the level's target for a few seconds, then clears it away and starts the clock.
 * ShowHintTarget starts hidehintTarget alongside itself and fills the sheet from the same goal
 * list as the goal panel. hidehintTarget waits, slides the sheet out, may open a help page and
 * lastly calls StartTimer. Without a HintTargetHolder nothing is drawn, but the timed part still
 * runs, so the clock starts all the same.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/scene/collider.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_pages.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr float shownFor = 5;
constexpr float shownX = 2.25f;
constexpr float goneX = -50;
constexpr float iconSize = 2.5f;
constexpr float iconPitch = 3;
constexpr float textDepth = -4;

struct HelpPage {
    int showhelp;
    const char* page;
};

constexpr std::array<HelpPage, 10> helpPages{
    {{2, "18"}, {3, "19"}, {4, "20"}, {5, "21"}, {6, "22"}, {7, "24"}, {8, "26"}, {9, "25"}, {10, "23"}, {11, "17"}}};

// A number that is not in the table opens nothing.
void openHelpPage(int showhelp) {
    const auto found = std::ranges::find(helpPages, showhelp, &HelpPage::showhelp);
    if (found != helpPages.end()) ask(levelPages.openHelpPage, found->page);
}

}  // namespace

void WinningConditions::ShowHintTarget() {
    RPlayer::PlayClip(0, 1);
    targetPopup_.open();
    start(hidehintTarget());
    if (!HintTargetHolder) return;

    // From here on the tint and the sheet's other parts are used untested, so a scene with a
    // HintTargetHolder must supply them too.
    TargetTint->opacity = 0;
    tween::fadeTo(*TargetTint, 1, 0.1f).delay(0.5f);
    tween::moveLocalTo(*HintTargetHolder, {.x = shownX}).delay(1);

    std::vector<Goal> goals = objectGoals(*this);
    // objectGoals lists shaded panels by their count alone, so they are taken out here when
    // clearing them is not asked for.
    std::erase_if(goals, [this](const Goal& goal) { return goal.kind == GoalKind::Shaded && !isClearShadedGame; });
    // Centres the row on zero: three goals start at -3 * 2 / 2 = -3 and stand at -3, 0 and 3. The
    // cast comes before the subtraction, as an unsigned size of 0 would wrap round.
    float x = -iconPitch * (static_cast<float>(goals.size()) - 1) / 2;
    for (const Goal& goal : goals) {
        const bool counted = showsCount(goal);
        addIcon(goal, *targetholderChild, {x, counted ? -3 : -3.8f, textDepth}, iconSize);
        if (counted) addText(textHolder2, *targetholderChild, {x, -5.2f, textDepth}, std::to_string(goal.count));
        x += iconPitch;
    }

    scoreGoalPicture->setActive(goals.empty());
    // Merge and character goals on their own do not add the line about collecting.
    const bool collects = std::ranges::any_of(
        goals, [](const Goal& goal) { return goal.kind != GoalKind::Merge && goal.kind != GoalKind::Character; });
    collectTargetTxt->text = targetLine(collects);
}

std::string WinningConditions::targetLine(bool IscollectObjectMode) const {
    // A score of zero leaves only the objects to name, so no limit is mentioned. Otherwise 500
    // points in 20 moves reads "Score 500 in 20 Moves", with a second line if there are objects to
    // collect.
    if (scoreToReach == 0)
        return KovoLevelParserXML::isanimalRescueGame ? "Match this objects to kill the bear" : "Collect All Objects ";
    if (isTimerGame)
        return fmt::format("Score {} in {:g} Seconds{}", scoreToReach, TimeGiven,
                           IscollectObjectMode ? "\n And Collect All Objects" : "");
    return fmt::format("Score {} in {} Moves{}", scoreToReach, allowedMoves,
                       IscollectObjectMode ? "\nCollect All Objects" : "");
}

Routine WinningConditions::hidehintTarget() {
    co_await seconds(shownFor);
    if (HintTargetHolder) {
        tween::moveLocalTo(*HintTargetHolder, {.x = goneX}, 0.5f).then(*this, [this] {
            HintTargetHolder->setActive(false);
        });
        // The tint is gone after 0.4 s, just before the sheet has finished sliding at 0.5 s.
        tween::fadeTo(*TargetTint, 0, 0.1f).delay(0.3f).then(*this, [this] { TargetTint->setActive(false); });
        // Switched off at once, so that the tint stops catching touches before its fade is over.
        if (auto* touchArea = TargetTint->get<Collider>()) touchArea->setEnabled(false);
    }
    targetPopup_.close();
    // The level may have been given up while the popup was up, and then neither help nor the clock
    // is to start. The half second before the help page needs the same look again.
    if (endHasBegun()) co_return;

    const int showhelp = KovoLevelParserXML::currentLevelVo.showhelp;
    if (showhelp > 0 && KovoLevelParserXML::Dummies_ShowHelp && showsHelpPages) {
        co_await seconds(0.5f);
        if (endHasBegun()) co_return;
        openHelpPage(showhelp);
    } else if (gm->transparentBg) {
        // The background is put away here only when no help page is due.
        gm->transparentBg->setActive(false);
    }
    // Help may never be shown or confirmed; while it is up, it holds the clock by pausing the game.
    StartTimer();
}

}  // namespace tarnwick
