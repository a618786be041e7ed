/*
 * Watches a running level and decides when it is won or has run out of moves or time. The clock
 * adds a second at a time, while routineCheck updates the limits, then the goals, and on a resting
 * board without a combo either ends the level or asks for an offer. Most goals are kept as flags
 * that stay set once met; the blockers are read afresh from the level's counts. Both loops end
 * once isGameOver is set, so play that goes on after an offer needs them started again.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/tween/tween.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/timer_bomb.h"

namespace tarnwick {
namespace {

// The counter pulses at this many moves or seconds, and below.
constexpr int runningLow = 5;

// Swelling and shrinking take 0.8 s each, one after the other. The callback holds the counter by
// reference, so the counter must outlive the first tween.
void pulse(Component& owner, Object& counter) {
    constexpr float swollen = 1.3f;
    constexpr float time = 0.8f;
    tween::scaleTo(counter, axes(Vec3{swollen}), time).then(owner, [&counter] {
        tween::scaleTo(counter, axes(Vec3{1}), time);
    });
}

}  // namespace

// SpecialFive can veto rest even while the relay reports a stable board.
bool WinningConditions::boardAtRest() {
    return BoardRelay::isStabled && !SpecialFive::BoardShouldNotStable;
}

int WinningConditions::movesLeft() const {
    return allowedMoves - gm->moves;
}

bool WinningConditions::CanMakeMove() const {
    // The conditional takes everything after the colon as its second branch, so TimerStop holds
    // back moves on levels without a timer, and a timed level looks at its clock alone.
    return isTimerGame ? timeLeft() > 0 : movesLeft() > 0 && !TimerBombPiece::TimerStop;
}

void WinningConditions::StartTimer() {
    // A clock that is already pending is kept, as a second one would make time run twice as fast.
    if (!clock_.pending()) clock_ = start(timer());
}

Routine WinningConditions::timer() {
    while (!isGameOver) {
        // The first second is counted as soon as the routine starts, before any wait. Pausing
        // stops the count but not the loop. Levels without a timer are counted too, without the
        // display.
        if (!GameManager::gamePaused && timeKeeper < TimeGiven) {
            timeKeeper += 1;
            if (isTimerGame) showTime(timeLeft());
        }
        co_await seconds(1);
    }
}

void WinningConditions::startChecks() {
    // The old routine goes first, so that two of them do not judge the same board.
    checks_.cancel();
    checks_ = start(routineCheck());
}

Routine WinningConditions::routineCheck() {
    while (!isGameOver) {
        if (isTimerGame) checkTime();
        if (isMaxMovesGame) checkMoves();

        if (countsColours()) {
            co_await seconds(1);
            // The level may have ended during the second just waited.
            if (isGameOver) break;
        }
        countGoals();

        if (boardAtRest() && gm->currentCombo == 0 && !endHasBegun()) {
            // The goals are tried before the limits, so a last move that meets them wins the level
            // instead of bringing up an offer.
            if (goalsAreMet()) {
                islevelfinish = true;
                gm->canMove = false;
                CallGameOver();
            } else {
                CheckAddMovesTime();
            }
        }
        co_await seconds(checkSpeed);
    }
}

// On a rescue level the colours are only ammunition against the creature.
bool WinningConditions::countsColours() const {
    return isGetTypesGame && !KovoLevelParserXML::isanimalRescueGame;
}

void WinningConditions::countGoals() {
    if (countsColours())
        checkColours();
    else
        btypesdone = true;
    bscoredone |= !isScoreGame || gm->score >= scoreToReach;
    bshadeddone |= !isClearShadedGame || KovoLevelParserXML::currentLevelVo.ShaddedpanelCount <= 0;
    checkTreasures();
}

bool WinningConditions::goalsMetNow() {
    countGoals();
    return goalsAreMet();
}

bool WinningConditions::goalsAreMet() const {
    const LevelVO& level = KovoLevelParserXML::currentLevelVo;
    // The largest count speaks for all four: 0, 1, 0 and 0 give 1, and that one blocker holds back
    // the win.
    const bool blockersLeft = std::max({level.rockCount, level.lockCount, level.FrozenCount, level.BearCount}) > 0;
    return bscoredone && bshadeddone && btypesdone && btreasuresdone && mergegamedone && CharGamedone &&
           !blockersLeft && !KovoLevelParserXML::isanimalRescueGame;
}

void WinningConditions::CheckAddMovesTime() {
    if (isTimerGame ? btimedone : bmovesdone) start(PopUpCheck(isTimerGame ? Offer::Time : Offer::Moves));
}

void WinningConditions::checkTime() {
    if (GameManager::gamePaused) return;
    // Time is up only once the board rests, so a cascade begun in time can still meet the goals.
    if (timeLeft() <= 0 && boardAtRest()) btimedone = true;
    // The bound is below 6 and not up to 5, so that a fractional 5.4 s pulses too.
    if (timeText && timeLeft() > 0 && timeLeft() < runningLow + 1) pulse(*this, timeText->object());
    showTime(timeLeft());
}

void WinningConditions::checkMoves() {
    if (movesLeft() <= 0 && boardAtRest()) {
        outOfMoves_.open();
        bmovesdone = true;
    }
    if (movesText && movesLeft() > 0 && movesLeft() <= runningLow) pulse(*this, movesText->object());
    showMovesLeft();
}

void WinningConditions::checkColours() {
    bool met = true;
    // Stops at the shorter of the two lengths, so numToGet is not read past its end. With no
    // colour to check the goal counts as met.
    for (int colour = 0; colour < std::min<int>(gm->NumOfActiveType, std::ssize(numToGet)); ++colour)
        met &= gm->matchCount[colour] >= numToGet[colour];
    btypesdone |= met;
}

void WinningConditions::showColourCounts() {
    for (std::size_t colour = 0; colour < std::min(desc.size(), numToGet.size()); ++colour)
        if (desc[colour])
            desc[colour]->text = std::to_string(std::max(0, numToGet[colour] - gm->matchCount[colour])) + ' ';
}

void WinningConditions::showTime(float time) {
    // The g format drops a needless fraction, so 30.0 is written as 30.
    if (timeText) timeText->text = fmt::format("{:g}", std::max(0.f, time));
}

void WinningConditions::showMovesLeft() {
    if (movesText) movesText->text = std::to_string(std::max(0, movesLeft()));
}

}  // namespace tarnwick
