/*
 * Shows the popup that comes before a level, fills it in and takes it away again. ShowElements
 * clears the old goals, reads the level, and then takes the title, the goal text and the stars
 * from the state it shares with KovoLevelParserXML. The popup's modal appears at once but opens
 * only 0.2 seconds later, and the friends' scores follow after 1.2 seconds, so leaving has to
 * cancel both waits. The booster slots are driven by one table, which UnlockBoosters and
 * showBoosterStocks both walk.
 */
#include <array>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "presentation/screen_adaptation.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/booster_panel.h"
#include "shell/map/level_map.h"
#include "shell/map/settings_panel.h"
#include "shell/map/target_board.h"
#include "shell/map/target_page.h"
#include "shell/page_requests.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

// One booster place on the popup. It names its parts by pointers to members, so a single loop
// serves every slot of the board.
struct BoosterSlot {
    // The slot opens when unlockedLevel() is greater than this: with 3 it is still locked at level
    // 3 and open at 4.
    int afterLevel;
    const char* unlockedKey;
    int (*stock)();
    Ref<Object> TargetBoard::*button, TargetBoard::*lock, TargetBoard::*picture, TargetBoard::*plus;
    Ref<Label> TargetBoard::*count;
};

// The second and third slots show the third and second stored boosters.
constexpr std::array boosterSlots{
    BoosterSlot{3, StoreManager::booster1_unlock, StoreManager::GET_BOOSTER1_SAVED, &TargetBoard::B_plus1,
                &TargetBoard::Booster1_Lock, &TargetBoard::Booster1_Unlock, &TargetBoard::BS_PlusImg1,
                &TargetBoard::Booster1_plustext},
    BoosterSlot{10, StoreManager::booster2_unlock, StoreManager::GET_BOOSTER3_SAVED, &TargetBoard::B_plus2,
                &TargetBoard::Booster2_Lock, &TargetBoard::Booster2_Unlock, &TargetBoard::BS_PlusImg2,
                &TargetBoard::Booster2_plustext},
    BoosterSlot{11, StoreManager::booster3_unlock, StoreManager::GET_BOOSTER2_SAVED, &TargetBoard::B_plus3,
                &TargetBoard::Booster3_Lock, &TargetBoard::Booster3_Unlock, &TargetBoard::BS_PlusImg3,
                &TargetBoard::Booster3_plustext},
};

}  // namespace

// Has to run before a level is read, or goals and a power picked for an earlier level would still
// be there.
void TargetBoard::Resettarget() {
    KovoLevelParserXML::currentLevelVo.resetGoals();
    ExtraPack::Switchfreely = false;
    Extrapack_btns::selectedPowerIs.clear();
}

void TargetBoard::ShowElements(int no) {
    Resettarget();
    LevelNo = no;
    PregameValues = KovoLevelParserXML::getMyBoardColumnsData(no);
    // Without data there is no popup: HideTarget puts the tint and the settings button back and
    // ends challenge mode.
    if (!PregameValues) {
        HideTarget();
        return;
    }
    showTint(tintUnderSettings, 0.5f);
    placeSettings(-8);
    TargetBoardAnim();
    TargetPage::obj->startPageAnimation();

    // A challenge's number carries an offset, taken off for the title only; LevelNo keeps the full
    // number.
    levelno_text->text = fmt::format("Level {}", LController::ChallengeMode ? no - LoadThisLevel::challengeOffset : no);
    const int score = KovoLevelParserXML::currentLevelVo.score;
    target_Score->text = score < 1 ? "Collect All Objects" : fmt::format("Reach the score : {} ", score);
    const int level = KovoLevelParserXML::currentLevel;
    // The stored digit is looked up only for levels below the newest unlocked one; the others show
    // no star.
    DisplayStars(level < StoreManager::unlockedLevel() ? StoreManager::starsDigit(level) : '0');

    friendsList_.cancel();
    friendsList_ = after(1.2f, &TargetBoard::ShowFriendsList);
}

void TargetBoard::showTargetBoard() {
    // Reading the flag also clears it, so a second call does not open the popup again.
    if (std::exchange(WinningConditions::Maxlevelplayed, false)) ShowElements(KovoLevelParserXML::currentLevel);
}

void TargetBoard::TargetBoardAnim() {
    LS_TargetBoard->setActive(true);
    // It holds the map once the map has come to a stop, but it is on top from the first.
    levelStart_.appear();
    PopupName = LS_TargetBoard;
    // HideTarget cancels this wait; otherwise a popup closed within 0.2 seconds would take the map
    // after it had gone.
    stopMoving_.cancel();
    stopMoving_ = after(0.2f, StopMoving);
}

// The timer brings no object with it, so the board is found through obj, and nothing happens when
// there is none.
void TargetBoard::StopMoving() {
    if (obj) obj->levelStart_.open();
}

void TargetBoard::DisplayStars(char num) {
    // Any other character leaves the stars as they were; '2' lights the first two and puts out the
    // third.
    if (num < '0' || num > '3') return;
    star1->setActive(num >= '1');
    star2->setActive(num >= '2');
    star3->setActive(num >= '3');
}

void TargetBoard::ShowFriendsList() {
    if (!parseScoreLoaderScript::obj) return;
    SliderControlHorizontal::ScoreScrollerY = 0.1f;
    parseScoreLoaderScript::obj->getAllScoresFromParse(LevelNo);
}

void TargetBoard::placeSettings(float z) {
    Settings->localPosition.x = UIResolutionSet::newPosX(SettingPageAnim::foldedX);
    Settings->localPosition.z = z;
}

void TargetBoard::HideTarget() {
    stopMoving_.cancel();
    levelStart_.close();
    HideBlackImage();
    MoveTarget();
    placeSettings(settingsDepth);
    // This is a reference to StoreManager::playingChallenge, so the challenge ends for everything
    // that reads that flag.
    LController::ChallengeMode = false;
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->HideMe();
}

void TargetBoard::MoveTarget() {
    friendsList_.cancel();
    // Until it comes back, what is left of it is no page for the back key.
    levelStart_.leave();
    TargetPage::obj->HidePageAnimation();
    StoreManager::clearBoosterChoices();
    // A tick must not promise a booster that is no longer chosen.
    if (SelectedBoosterAnim::obj) SelectedBoosterAnim::obj->HideAllRightMarks();
}

void TargetBoard::UnlockBoosters() {
    for (const BoosterSlot& slot : boosterSlots) {
        const bool unlocked = StoreManager::unlockedLevel() > slot.afterLevel;
        // Written again on each call for an open slot; a locked slot's key is left untouched.
        if (unlocked) prefs().setString(slot.unlockedKey, "boosterunlocked");
        (this->*slot.button)->setActive(unlocked);
        (this->*slot.picture)->setActive(unlocked);
        (this->*slot.lock)->setActive(!unlocked);
    }
}

void TargetBoard::showBoosterStocks() {
    for (const BoosterSlot& slot : boosterSlots) {
        // With a stock of 0 the plus shows and the count is hidden; with 4 it is the other way
        // round.
        const int stock = slot.stock();
        (this->*slot.plus)->setActive(stock <= 0);
        Label& count = *(this->*slot.count);
        count.text = std::to_string(stock);
        count.object().setActive(stock > 0);
    }
}

}  // namespace tarnwick
