
/*
 * Numbers a level button, shows its lock and stars, and turns a tap into the chosen level. A press
 * sets LController::directClick, a scroll of the map or track clears it, and the delayed release
 * goes ahead only if it is still set. The choice is stored in the parser's current level and in
 * lvlnum before the target board takes over. Locks are worked out from the unlocked count in the
 * store, so they must be checked again whenever that count changes.
 */
#include <array>

#include "level/tutorial/new_user_help.h"
#include "platform/input/input.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/level_map.h"
#include "shell/map/lives_page.h"
#include "shell/map/target_board.h"
#include "shell/page_requests.h"
#include "shell/pending_press.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

constexpr float lockedOpacity = 0.55f;
constexpr std::array starNames{"Star1", "Star2", "Star3"};

}  // namespace

std::vector<LoadThisLevel*> LoadThisLevel::allOn(const Object& piece) {
    std::vector<LoadThisLevel*> buttons;
    // Looks at direct children only and skips those without a button. Their order decides the
    // level numbers.
    for (const Object* child : piece.children())
        if (auto* button = child->get<LoadThisLevel>()) buttons.push_back(button);
    return buttons;
}

void LoadThisLevel::onCreate() {
    mee = this;
    setFade(false);
}

void LoadThisLevel::onEnable() {
    LController::lvlUnlockSetupEvent.subscribe(*this, &LoadThisLevel::lvlsUnlockSetupEventHandler);
}

void LoadThisLevel::onDisable() {
    LController::lvlUnlockSetupEvent.unsubscribe(*this);
}

void LoadThisLevel::onStart() {
    bar::barDisplay = 0;
    if (IsChallengeMode) CheckChallengeLocks();
}

void LoadThisLevel::lvlsUnlockSetupEventHandler() {
    bar::barDisplay = 0;
    if (IsChallengeMode || loadedSceneName() != sceneName::map) return;
    CheckLocks();
    starSetupFun();
}

// The level that a win has just unlocked stays locked until the walker has hopped onto it.
bool LoadThisLevel::isBeyond(int unlocked) const {
    // With level 6 just won and 7 unlocked, 7 counts as locked while both flags are set, and 8 is
    // locked in any case. Clearing either flag opens 7 at the next lock check.
    const bool awaitsWalker = LController::isnextClicked && WinningConditions::Maxlevelplayed && clevel == unlocked;
    return awaitsWalker || (clevel > unlocked && clevel != 1);
}

void LoadThisLevel::setNumber(int number) {
    clevel = number;
    object().name = (IsChallengeMode ? "DCLevel" : "Level") + std::to_string(number);
    object().find("Lev_No")->get<Label>()->text = std::to_string(number);
}

// Uses clevel, so setNumber has to come first. The children it looks up must exist, because the
// results are used unchecked.
void LoadThisLevel::CheckLocks() {
    isLocked = isBeyond(StoreManager::unlockedLevel());
    object().find("Level_Icon")->opacity = isLocked ? lockedOpacity : 1;
    object().find("Lock")->setActive(isLocked);
}

void LoadThisLevel::CheckChallengeLocks() {
    isLocked = isBeyond(StoreManager::unlockedChallenge());
    object().find("Lock")->setActive(isLocked);
    object().find("Level_Icon")->setActive(!isLocked);
    object().find("Beaten")->setActive(clevel < StoreManager::unlockedChallenge());
}

void LoadThisLevel::starSetupFun() {
    // Levels past the total are not looked up and show no stars. A digit of '2' lights Star1 and
    // Star2; anything outside '1' to '3' lights none.
    const char digit = clevel <= LController::totallevels ? StoreManager::starsDigit(clevel) : '0';
    const int stars = digit >= '1' && digit <= '3' ? digit - '0' : 0;
    for (int i = 0; i < std::ssize(starNames); ++i) object().find(starNames[i])->setActive(i < stars);
}

void LoadThisLevel::onPointerDown() {
    tween::punchScale(object(), {0.4f, 0.2f}, 0.8f);
    after(0.3f, &LoadThisLevel::AfterClick);
    LController::directClick = true;
}

// The choice waits a moment, so that a drag which has only just begun still cancels it.
void LoadThisLevel::onPointerUp() {
    // Buttons without a level number stop here; AfterClick, started by the press, handles them by
    // name.
    if (clevel <= 0) return;
    after(0.2f, [this, releasedAt = input::pointer().position] {
        if (pressStillCounts(object(), releasedAt)) AfterClickUp();
    });
}

void LoadThisLevel::AfterClickUp() {
    // Maxlevelplayed stays set until the walker's hop has ended in the level-start popup, so no
    // other level can be chosen meanwhile.
    if (WinningConditions::Maxlevelplayed || !LController::directClick || isDisabled || isLocked) return;
    if (CountTimer::storedLives() <= 0) {
        Buttonlives::obj->ShowLifepage();
        return;
    }
    if (!KovoLevelParserXML::GameIsReadyToplay) return;

    // Challenges share one number range with the levels, shifted by challengeOffset; GoldCoinBox
    // subtracts it again to find the reward.
    KovoLevelParserXML::currentLevel = lvlnum = IsChallengeMode ? challengeOffset + clevel : clevel;
    LController::ChallengeMode = IsChallengeMode;
    if (IsChallengeMode)
        TargetBoard::obj->HideChallengeMode();  // The level-start popup follows it.
    else
        TargetBoard::obj->ShowElements(lvlnum);
}

void LoadThisLevel::AfterClick() {
    RPlayer::playButtonClick();
    const std::string& name = object().name;
    if (name == "OK Button") {
        changeScene(sceneName::map);
    } else if (name == "skip") {
        ButtonsHandler::mee->endRun();  // This lesson only: later levels still teach theirs.
    } else if (name == "Exit") {
        ask(pageRequests.showQuitBoard);
    }
}

}  // namespace tarnwick
