#include "bot/bot.h"

#include <fmt/core.h>

#include "bot/forecast.h"
#include "driver/board_control.h"
#include "level/tutorial/help_manager.h"
#include "level/tutorial/new_user_help.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr double stallTime = 60;
constexpr float thinkingTime = 2;
constexpr float casualThinkingTime = 3;
constexpr float refereeTime = 3;  // The referee looks at the goals at least once in this time.

bool playIsOver() {
    return BoardUtils::wc->isGameOver || BoardUtils::wc->endHasBegun();
}

}  // namespace

void Bot::play(int moveLimit) {
    levelEngine();
    lastProgress_ = gameTime();
    const int first = moves_;
    while (awaitTurn() && moves_ - first < moveLimit) {
        if (BoardUtils::wc->isTimerGame) pass(player_ == bot::Player::Casual ? casualThinkingTime : thinkingTime);
        if (bot::lookAtBoard().goalsAreMet()) pass(refereeTime);
        if (awaitTurn()) makeMove();
    }
}

// The bonus for many leftover moves can take longer than a minute, but it scores all the while.
void Bot::watchEnd() {
    const GameManager& gm = levelEngine();
    lastProgress_ = gameTime();
    while (BoardUtils::wc->endHasBegun() && gm.gameState != GameState::GameOver) {
        const std::int64_t before = gm.score;
        step();
        if (gm.score != before) lastProgress_ = gameTime();
    }
}

void Bot::step() {
    driver_.step();
    if (Board::IsShuffling && !shuffling_) ++reshuffles_;
    shuffling_ = Board::IsShuffling;
    if (gameTime() - lastProgress_ > stallTime)
        throw StallError(fmt::format("stalled after {} moves{}", moves_, shuffling_ ? ", reshuffling" : ""));
}

void Bot::pass(float duration) {
    for (const double end = gameTime() + duration; gameTime() < end && !playIsOver();) step();
}

// False when there will be no other turn.
bool Bot::awaitTurn() {
    while (!playIsOver() && (dismissHelp() || !boardAcceptsSwap())) step();
    return !playIsOver();
}

// Presses the button of a help page or of a tutorial step. False when there is none to press.
bool Bot::dismissHelp() {
    const HelpManager* pages = HelpManager::Instance();
    Ref<Object> button;
    if (pages && pages->isOpen())
        button = pages->ContinueBtn;
    else if (NewUserHelp::mee && NewUserHelp::CurrenthelpNumber != NewUserHelp::idle)
        button = NewUserHelp::mee->okbtn;
    if (!button || !driver_.reach(*button)) return false;
    driver_.tap(*button);
    pass(1);
    return true;
}

// Works down the list, because a tutorial step may refuse all swaps but its own.
void Bot::makeMove() {
    const GameManager& gm = levelEngine();
    const int before = gm.moves;
    std::mt19937* whim = player_ == bot::Player::Casual ? &whim_ : nullptr;
    for (const auto& [from, to] : bot::rankSwaps(bot::lookAtBoard(), player_, whim)) {
        swapCells(driver_, from, to);
        pass(gm.gemSwitchSpeed);
        if (gm.moves != before) {
            ++moves_;
            lastProgress_ = gameTime();
            return;
        }
        if (!awaitTurn()) return;
    }
    pass(1);
}

}  // namespace tarnwick
