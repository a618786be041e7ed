/*
 * Shows the popups of a level one at a time. A method that shows one first hides the rest through
 * HideAllPages, and since each hiding method also lowers blackbg, the backdrop has to be raised
 * after that. The show methods record themselves with remember, which lets ShowPrevPopup go back
 * by calling the earlier one again. The fail page also settles the loss with WinningConditions and
 * takes the life.
 */
#include "shell/screens/pop_up_navigator.h"

#include <utility>

#include "online/game_configs.h"
#include "platform/log.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/level_map.h"
#include "shell/scene_change.h"
#include "shell/screens/level_fail_page.h"
#include "shell/screens/logo.h"

namespace tarnwick {

std::string PopUpNavigator::levelTitle() {
    const int level = KovoLevelParserXML::currentLevel;
    // A challenge is titled by its own number: level challengeOffset + 3 reads "Level 3".
    return "Level " +
           std::to_string(level > LoadThisLevel::challengeOffset ? level - LoadThisLevel::challengeOffset : level);
}

void PopUpNavigator::onCreate() {
    obj = this;
    LEVELNO->text = levelTitle();
    HideAllPages();
    HideSkipLevelBoard();
    Levelcomplete->setActive(false);
    setSounds();
}

void PopUpNavigator::onStart() {
    skipmoveBtn->setActive(VexloLogoAnim::isSkipLeelbtn);
    skiptimeBtn->setActive(VexloLogoAnim::isSkipLeelbtn);
}

void PopUpNavigator::remember(ShowPopup popup) {
    // After the store is opened from the no-moves offer, prevPop1 is the store and prevPop2 the
    // offer.
    prevPop2 = std::exchange(prevPop1, popup);
}

void PopUpNavigator::ShowPrevPopup() {
    // Does nothing without an earlier popup, or when the same one was shown twice running. The
    // popup called below remembers itself in turn, so going back twice leads to where it began.
    if (!prevPop2 || prevPop2 == prevPop1) return;
    log::debug("Back to the previous popup");
    HideAllPages();
    blackbg->setActive(true);
    (this->*prevPop2)();
}

void PopUpNavigator::HideAllPages() {
    // Takes the no-time offer down as well. The level-complete page and the skip board are not
    // touched by this method.
    hideNoMovesPop();
    HideLevelFail();
    HidePurchases();
}

void PopUpNavigator::showNoMovesPop() {
    showOffer(*noMovesPopup, *totalcoins, &PopUpNavigator::showNoMovesPop);
}

void PopUpNavigator::showNoTimePop() {
    showOffer(*noTimePopup, *TotCoins, &PopUpNavigator::showNoTimePop);
}

// Shared by both offers; self is the caller's own show method, kept so that ShowPrevPopup can
// return to it.
void PopUpNavigator::showOffer(Object& popup, Label& balance, ShowPopup self) {
    log::debug("Out of moves or time: {}", WinningConditions::isoutofMovesAndTime);
    // The offer holds only while the level is out of moves or time. Otherwise nothing is shown and
    // the backdrop goes.
    if (!WinningConditions::isoutofMovesAndTime) {
        blackbg->setActive(false);
        return;
    }
    closeMenus();
    HideAllPages();
    HideSkipLevelBoard();
    // Read at each showing, so that coins bought or spent in between are counted.
    balance.text = std::to_string(StoreManager::SHOWCOINS());
    remember(self);
    popup.setActive(true);
    blackbg->setActive(true);
}

void PopUpNavigator::hideNoMovesPop() {
    hideNoTimePop();
    noMovesPopup->setActive(false);
}

void PopUpNavigator::hideNoTimePop() {
    noTimePopup->setActive(false);
    blackbg->setActive(false);
}

void PopUpNavigator::OkClicked(int extraMoves) {
    log::debug("END GAME POPUP");
    hideNoMovesPop();
    WinningConditions::obj->GAMEOVER(extraMoves);
}

void PopUpNavigator::KeepPlayingClicked() {
    hideNoMovesPop();
    WinningConditions::obj->GAMECONTINUE();
    log::debug("KEEP PLAAYY");
}

void PopUpNavigator::TimekeepPlayin() {
    hideNoTimePop();
    WinningConditions::obj->TIME_GAMECONTINUE();
}

void PopUpNavigator::ShowSkipLevelBoard() {
    SkipLevelBg->setActive(true);
    skipBoard_.open();
    skiplevelcost->text = std::to_string(StoreManager::skiplevel_amt);
    skiptotalmoney->text = "Available " + std::to_string(StoreManager::SHOWCOINS());
}

void PopUpNavigator::HideSkipLevelBoard() {
    SkipLevelBg->setActive(false);
    // Also reached when the board was never opened, as from onCreate.
    skipBoard_.close();
}

bool PopUpNavigator::backToTheOffer() {
    RPlayer::playButtonClick();
    backFromSkipLevelBoard();
    return true;
}

void PopUpNavigator::backFromSkipLevelBoard() {
    HideSkipLevelBoard();
    // Picks the offer that fits the kind of level, which shows the balance afresh.
    if (WinningConditions::obj->isTimerGame)
        showNoTimePop();
    else
        showNoMovesPop();
}

void PopUpNavigator::ShowPurchasePage() {
    remember(&PopUpNavigator::ShowPurchasePage);
    HideAllPages();
    storeCoins->text = std::to_string(StoreManager::SHOWCOINS());
    blackbg->setActive(true);
    storePage->setActive(true);
    // Comes after HideAllPages, which closes this same modal.
    coinStore_.open();
}

void PopUpNavigator::HidePurchases() {
    storePage->setActive(false);
    coinStore_.close();
    blackbg->setActive(false);
}

void PopUpNavigator::ShowBoosterPopUp() {
    log::debug("show booster popup");
}

void PopUpNavigator::ShowLevelFail() {
    setFade(false);
    // The page is tested first, so a second call neither concedes again nor takes another life. If
    // concede refuses, nothing has been changed yet but the fade.
    if (levelFailPage->activeSelf() || !WinningConditions::obj->concede()) return;

    ShuffleAnimation::Instance().Reset();
    remember(&PopUpNavigator::ShowLevelFail);
    // Must come before the page is activated, because it hides the fail page too and resets its
    // animation.
    HideAllPages();
    HideSkipLevelBoard();
    blackbg->setActive(true);
    levelFailPage->setActive(true);
    // Before DecreaseLive, because the animation notes the number of lives as they were and later
    // looks for the drop.
    levelFailPage->get<LFAnim>()->startPageAnimation();
    CountTimer::Instance().DecreaseLive();
    levelFail_.open();
    after(gameConfigs::LfAdDelay, delayAdLF);
}

void PopUpNavigator::delayAdLF() {
    if (gameConfigs::mee) gameConfigs::mee->runActions(gameConfigs::LEVELFAIL_page);
}

void PopUpNavigator::HideLevelFail() {
    // The page's component may not have been created yet, as when onCreate hides all pages.
    if (LFAnim::obj) LFAnim::obj->HidePageAnimation();
    levelFailPage->setActive(false);
    levelFail_.close();
    blackbg->setActive(false);
}

void PopUpNavigator::ShowLeveComplete() {
    remember(&PopUpNavigator::ShowLeveComplete);
    // Lowers the backdrop as well, and it is not raised again here.
    HideAllPages();
    Levelcomplete->setActive(true);
}

}  // namespace tarnwick
