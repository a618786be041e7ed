/*
 * Carries a level from its last move to its result. gameOver fixes the outcome through beginEnd
 * and starts playOutEnd, which freezes the board, celebrates a win, pays out what is left and
 * calls showResult. concede is the short way to a loss and cancels an ending that is still
 * waiting. The first outcome to arrive stands, since beginEnd refuses a second.
 */
#include "engine/game_manager.h"
#include "engine/level/level_parser.h"
#include "engine/sound/audio_player.h"
#include "goals/bar.h"
#include "goals/winning_conditions.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/celebration.h"
#include "presentation/shuffle_animation.h"
#include "progression/challenge_track.h"
#include "progression/level_button.h"
#include "progression/level_map.h"
#include "progression/store_manager.h"
#include "screens/click_dispatch.h"
#include "screens/pop_up_navigator.h"
#include "tutorial/help_manager.h"
#include "tutorial/new_user_help.h"

namespace tarnwick {
namespace {

constexpr float celebrationTime = 2.5f;

}  // namespace

void WinningConditions::storeWin() {
    // The flag is set on the first call, so a repeat neither owes the coins nor moves the unlocked
    // level again.
    if (std::exchange(winStored_, true)) return;
    const int level = KovoLevelParserXML::currentLevel;
    if (LController::ChallengeMode) {
        const int challenge = level - LoadThisLevel::challengeOffset, unlocked = StoreManager::unlockedChallenge();
        // With 3 unlocked, winning challenge 3 stores 4 and winning challenge 2 stores nothing;
        // the coins are owed in both cases.
        if (challenge >= unlocked) prefs().setInt(StoreManager::levelsUnlockedDaillyChallenge, unlocked + 1);
        StoreManager::oweCoins(challengeReward(challenge));
        return;
    }
    StoreManager::raiseStars(level, '1');
    if (level >= StoreManager::unlockedLevel()) {
        prefs().setInt(StoreManager::levelsUnlockedStr, level + 1);
        Maxlevelplayed = true;
    }
}

Routine WinningConditions::gameOver(bool isOverd, float aa) {
    // The waiting happens in the routine held by end_, which concede can cancel; this one finishes
    // at once.
    if (beginEnd(isOverd ? Outcome::Lost : Outcome::Won)) end_ = start(playOutEnd(aa));
    co_return;
}

bool WinningConditions::beginEnd(Outcome outcome) {
    if (endHasBegun()) return false;
    outcome_ = outcome;
    if (PopUpNavigator::obj) PopUpNavigator::obj->closeMenus();
    // The level can be given up while its opening popups are still to be read.
    for (const Ref<Object>& part : {HintTargetHolder, TargetTint})
        if (part) part->setActive(false);
    if (HelpManager* pages = HelpManager::Instance()) pages->dismiss();
    if (ButtonsHandler::mee) ButtonsHandler::mee->endRun();
    return true;
}

bool WinningConditions::concede() {
    if (isWon()) return false;
    // A false result here means that the loss had already begun, as when showResult calls; the
    // steps below still run.
    beginEnd(Outcome::Lost);
    end_.cancel();
    freezeBoard();
    // This must follow freezeBoard, which sets GameFinalizing.
    gm->gameState = GameState::GameOver;
    bar::barDisplay = 0;
    onMouseDownFun::EndCLick = false;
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
        start(showVelmo(0));
        co_await seconds(celebrationTime);
    }
    if (!onMouseDownFun::EndCLick) {
        if (specialTheLeftovers) co_await payOutLeftovers();
        if (popSpecialsBeforeEnd) co_await setOffSpecialsAsBoardSettles();
        co_await waitForSearchedBoard();
    }
    // Lets go of the handle first, because for a loss showResult calls concede, which would
    // otherwise cancel the routine that is still running it.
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
        if (PopUpNavigator::obj) PopUpNavigator::obj->ShowLevelFail();
        return;
    }
    gm->audioScript->toggleBGM();
    if (PopUpNavigator::obj) {
        PopUpNavigator::obj->closeMenus();
        PopUpNavigator::obj->ShowLeveComplete();
    }
    storeWin();
}

}  // namespace tarnwick
