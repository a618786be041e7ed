/*
 * Carries out the buttons of the level-complete and fail pages. Leaving leads to the map, except
 * that a beaten friend's score first brings up a popup and a replay can go straight back into the
 * level. A replay clears its leftovers in two steps: goals and powers at once, the pre-level
 * boosters only if the level can really start.
 */
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"
#include "shell/screens/click_dispatch.h"
#include "shell/screens/level_complete_page.h"
#include "shell/social/beat_popup.h"

namespace tarnwick {
namespace click {
namespace {

// Having beaten a friend's score holds the player on the page for one more popup.
void leaveCompletePage() {
    hideFriendsStrip();
    if (LcAnim::IsFBscoreBeated)
        need(LcAnim::Obj).ShowFBpopup();
    else
        changeScene(sceneName::map);
}

void nextLevel(onMouseDownFun&) {
    LController::isnextClicked = true;
    leaveCompletePage();
    showInterstitial();
}

void closeCompletePage(onMouseDownFun&) {
    // With a beaten score the player stays for the popup, so challenge mode is left as it is.
    if (!LcAnim::IsFBscoreBeated) LController::ChallengeMode = false;
    leaveCompletePage();
}

void replay(onMouseDownFun&) {
    hideFriendsStrip();
    onMouseDownFun::Resettarget();
    TargetBoard::PregameValues = KovoLevelParserXML::getMyBoardColumnsData(KovoLevelParserXML::currentLevel);
    // A level file that was refreshed meanwhile may no longer have the level.
    const bool canPlay = TargetBoard::PregameValues && CountTimer::storedLives() >= 1;
    // With no lives stored, or no data for the level, the booster choices are kept and the map is
    // loaded. With one life and the data present, they are cleared and the level starts again.
    if (canPlay) onMouseDownFun::ResetValues();
    changeScene(canPlay ? sceneName::level : sceneName::map);
}

void closeFailPage(onMouseDownFun&) {
    RPlayer::playButtonClick();
    hideFriendsStrip();
    LController::ChallengeMode = false;
    changeScene(sceneName::map);
}

void toggleAutoShare(onMouseDownFun&) {
    // The switch is static, so the choice outlasts the page; the check mark merely follows it.
    LcAnim::IsAutoShare = !LcAnim::IsAutoShare;
    need(need(LcAnim::mee).CheckMark).setActive(LcAnim::IsAutoShare);
}

constexpr Row resultTable[]{
    {"LC_Next", nextLevel},
    {"LC_Close", closeCompletePage},
    {"LF_Replay", replay},
    {"LF_Close", closeFailPage},
    {"FBpopup_close", call<LcFBShare::Obj, &LcFBShare::FBpopupClose>},
    {"autoshare", toggleAutoShare},
    {"Twitter", wakeSocialHub},
    {"Messanger", wakeSocialHub},
    {"Whatsup", wakeSocialHub},
};

}  // namespace

std::span<const Row> resultRows() {
    return resultTable;
}

}  // namespace click

void onMouseDownFun::Resettarget() {
    KovoLevelParserXML::currentLevelVo.resetGoals();
    ExtraPack::Switchfreely = false;
    Extrapack_btns::ClearPurchases();
}

// Kept apart from Resettarget because replay calls that one even when it ends up on the map.
void onMouseDownFun::ResetValues() {
    StoreManager::isBooster1_selected = 0;
    StoreManager::isBooster2_selected = 0;
    StoreManager::isBooster3_selected = 0;
}

}  // namespace tarnwick
