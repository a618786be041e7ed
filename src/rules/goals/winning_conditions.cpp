/*
 * Sets a level's referee going. Creation stores the game manager and subscribes to lit stars; the
 * start then prepares the counters and goals, and launches the recurring goal checks last.
 */
#include "rules/goals/winning_conditions.h"

#include "platform/log.h"
#include "presentation/fade_image.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/booster_strip.h"

namespace tarnwick {

void WinningConditions::onCreate() {
    gm = object().get<GameManager>();
    setFade(false);
    played<play::StarLit>().subscribe(*this, [this](const play::StarLit&) { storeStars(); });
}

void WinningConditions::onStart() {
    showLimitCounter();
    if (!isGetTypesGame && !findObject("CollectGamePanel"))
        log::error("The left panel for colour-collection games was moved or given another name");
    setUpTypes();
    ShowHintTarget();
    collectMerge();
    collectChar();

    // The clock starts here only when the level's showhelp is 0; with any other value this method
    // leaves it stopped.
    if (KovoLevelParserXML::currentLevelVo.showhelp == 0) StartTimer();
    if (isTreasureGame) start(collectTreasure());
    // The goal check is too slow a beat for counters that the player watches as the pieces fly in.
    if (isGetTypesGame) every(0, gm->gameUpdateSpeed, &WinningConditions::showColourCounts);
    startChecks();
}

void WinningConditions::showLimitCounter() {
    if (timeLabel) timeLabel->setActive(isTimerGame);
    if (timeText) timeText->object().setActive(isTimerGame);
    if (movesLabel2) movesLabel2->setActive(!isTimerGame);
    if (movesText) movesText->object().setActive(!isTimerGame);
    // Both numbers are written whichever kind of level it is, though only one of the counters is
    // visible.
    showTime(timeLeft());
    showMovesLeft();
}

}  // namespace tarnwick
