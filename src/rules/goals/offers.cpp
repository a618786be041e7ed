#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_pages.h"
#include "rules/engine/play_events.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/power_dispatcher.h"

namespace tarnwick {

// The board counts as at rest from its first still moment after a move, which may be before a fuse has burnt down, a
// sweep's cascades have fallen or a power has landed.
bool WinningConditions::mayStillWin() const {
    const bool cascading = !gm->checkedPossibleMove && !Board::IsShuffling;
    return goalsAreMet() || cascading || !boardAtRest() || anyPieceIsRetiring() || PowerDispatcher::mee->isStriking();
}

// When it stands back, the next goal check asks again.
Routine WinningConditions::PopUpCheck(Offer offer) {
    if (mayStillWin()) co_return;
    co_await seconds(0.2f);
    if (isGameOver || endHasBegun() || mayStillWin()) co_return;
    isGameOver = true;
    isoutofMovesAndTime = true;
    if (WinningConditions::levelForfeited) co_return;

    co_await seconds(1);
    if (endHasBegun()) co_return;
    ask(offer == Offer::Moves ? levelPages.offerMoves : levelPages.offerTime);
}

void WinningConditions::GAMECONTINUE() {
    if (!payToContinue(bmovesdone, gm->opening.payForMoves)) return;
    allowedMoves += movesPerContinue;
    resumeAfterContinue();
}

void WinningConditions::TIME_GAMECONTINUE() {
    if (!payToContinue(btimedone, gm->opening.payForTime)) return;
    AddExtraTime(secondsPerContinue);
    resumeAfterContinue();
}

// A refused payment leaves the offer pending, so that closing the coin store can bring it back.
bool WinningConditions::payToContinue(bool& limitReached, const std::function<bool()>& pay) {
    if (endHasBegun()) return false;
    outOfMoves_.close();
    limitReached = false;
    isGameOver = false;
    if (pay && pay()) return true;
    ask(levelPages.showCoinStore);
    return false;
}

void WinningConditions::resumeAfterContinue() {
    startChecks();
    // The clock ticks as it starts, which would take back one of the seconds just bought.
    clock_.cancel();
    clock_ = after(1, [this] { clock_ = start(timer()); });
    announce(play::Continued{});
    isoutofMovesAndTime = false;
}

void WinningConditions::GAMEOVER(int movesGotSkip) {
    if (endHasBegun()) return;
    btimedone = true;
    gm->moves = 0;
    if (isTimerGame)
        timeKeeper -= static_cast<float>(movesGotSkip);
    else
        allowedMoves = movesGotSkip;

    // A combo of one earns no praise, and clears any that is still up.
    if (gm->comboScript) gm->comboScript->displayCombo(1);
    const bool won = isTimerGame ? timeLeft() > 0 : allowedMoves > 0;
    start(gameOver(!won, 0));
}

}  // namespace tarnwick
