/*
 * Brings a level to its end, won or lost. gameOver fixes the outcome through beginEnd and starts
 * playOutEnd, which freezes the board, celebrates a win, pays out what is left and then shows the
 * result. concede cuts this short as a loss, unless the level is already won. The outcome must be
 * set before the rest runs, because the later steps ask isWon.
 */
#include "platform/host/app.h"
#include "presentation/celebration.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_pages.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr float celebrationTime = 2.5f;

}  // namespace

void WinningConditions::storeWin() {
    // The exchange sets the flag and returns its old value, so repeated calls announce the win
    // once.
    if (std::exchange(winStored_, true)) return;
    announce(play::LevelWon{KovoLevelParserXML::currentLevel});
    storeStars();
}

void WinningConditions::storeStars() const {
    // Stars count only for a stored win, which is why storeWin sets its flag before calling this.
    if (winStored_) announce(play::StarsWon{KovoLevelParserXML::currentLevel, bar::wonStars()});
}

Routine WinningConditions::gameOver(bool isOverd, float aa) {
    if (beginEnd(isOverd ? Outcome::Lost : Outcome::Won)) end_ = start(playOutEnd(aa));
    co_return;
}

bool WinningConditions::beginEnd(Outcome outcome) {
    if (endHasBegun()) return false;
    outcome_ = outcome;
    // Kept at once: the player may leave the game during the celebration and the bonus.
    if (outcome == Outcome::Won) storeWin();
    ask(levelPages.closeMenus);
    // The level can be given up while its opening popups are still to be read.
    for (const Ref<Object>& part : {HintTargetHolder, TargetTint})
        if (part) part->setActive(false);
    ask(levelPages.endHelp);
    return true;
}

bool WinningConditions::concede() {
    if (isWon()) return false;
    // The answer is not needed: when a loss is already under way, as when showResult calls this,
    // the steps below still have to run.
    beginEnd(Outcome::Lost);
    end_.cancel();
    freezeBoard();
    // Must follow freezeBoard, which sets the state to GameFinalizing.
    gm->gameState = GameState::GameOver;
    bar::barDisplay = 0;
    WinningConditions::levelForfeited = false;
    return true;
}

void WinningConditions::freezeBoard() {
    gm->canMove = false;
    gm->gameState = GameState::GameFinalizing;
    isGameOver = true;
}

Routine WinningConditions::playOutEnd(float delay) {
    co_await seconds(delay);
    freezeBoard();
    co_await seconds(0.3f);
    if (isWon()) {
        // Started and not awaited, so celebrationTime alone sets how long the end is held up.
        start(showVelmo(0));
        co_await seconds(celebrationTime);
    }
    if (!WinningConditions::levelForfeited) {
        if (specialTheLeftovers) co_await payOutLeftovers();
        if (popSpecialsBeforeEnd) co_await setOffSpecialsAsBoardSettles();
        co_await waitForSearchedBoard();
    }
    // Let go of before the result is shown: on a loss showResult calls concede, which cancels
    // end_, and that would be this very routine.
    end_ = {};
    showResult();
}

Routine WinningConditions::showVelmo(float waitTime) {
    co_await seconds(waitTime);
    if (VelmoEffect::Instance) start(VelmoEffect::Instance->ShowEffect());
}

void WinningConditions::showResult() {
    gm->gameState = GameState::GameOver;
    ShuffleAnimation::Instance().hideShuffleObject();
    if (!isWon()) {
        concede();
        ask(levelPages.showLevelFail);
        return;
    }
    gm->audioScript->toggleBGM();
    ask(levelPages.showLevelComplete);
}

}  // namespace tarnwick
