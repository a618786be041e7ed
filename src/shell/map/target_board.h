#pragma once

#include <memory>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "presentation/modal_stack.h"
#include "progress/count_timer.h"
#include "rules/engine/board_state.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {

struct BoardColumns;

// The controller of everything that lies over the map: the tint, the level-start popup, the coin store and the other
// popups, the settings' switches and the notice of a newly earned power. Its statics outlive the map.
class TargetBoard : public Component {
public:
    static constexpr const char* NotifKey = "NotifKey";
    static constexpr const char* HintKEY = "Hintkey";
    static constexpr float challengeScale = 0.8f;
    // The tint's two depths. The settings panel lies between them.
    static constexpr float tintUnderSettings = -8.997f;
    static constexpr float settingsDepth = -9.022213f;
    static constexpr float tintOverSettings = -9.2f;

    static inline Ref<TargetBoard> obj;
    static inline int& LevelNo = perRun(0);  // Of the last level-start popup; 1000 and up for a challenge.
    static inline bool& IsHelpShowing = BoardState::helpIsShowing;
    static inline bool& Notification = CountTimer::notifyWhenFull;
    static inline bool& Hint = WinningConditions::showsHelpPages;
    // The chosen level's board; null when it could not be read.
    static inline std::shared_ptr<BoardColumns>& PregameValues = perRun<std::shared_ptr<BoardColumns>>();

    // The level-start popup. Its slots hold the colour ball, the horizontal stripe and the vertical stripe.
    Ref<Object> LS_TargetBoard;
    Ref<Label> levelno_text, target_Score;
    Ref<Object> star1, star2, star3;
    Ref<Object> BS_PlusImg1, BS_PlusImg2, BS_PlusImg3;
    Ref<Label> Booster1_plustext, Booster2_plustext, Booster3_plustext;
    Ref<Object> B_plus1, B_plus2, B_plus3;
    Ref<Object> Booster1_Lock, Booster2_Lock, Booster3_Lock;
    Ref<Object> Booster1_Unlock, Booster2_Unlock, Booster3_Unlock;
    Ref<Object> loadingFrndsTxt;

    Ref<Object> BlackImage;  // The tint.
    Ref<Object> PopupName;   // The popup that is hidden when a slide out ends.
    Ref<Label> TotalCoins, storeBalance;
    Ref<Object> Storepage, Buy_succesPage, FBpopup, FreeDownloadGames, ChallengeMode, Settings, FreeCoinsImage;
    Ref<Object> FreeLivesPopup, FreeLiveDownLoad, FreeLiveClaim;
    Ref<SpriteRenderer> freeLivesPoster;
    Ref<Object> sound_on, sound_off, music_on, music_off, Notific_on, Notific_off, Hints_on, Hints_off;

    // The notice of a newly earned power: its page, backdrop, pictures, title and two lines.
    Ref<Object> boosterunlock, blackbg;
    Ref<Object> lolipop_pwr, magic_pwr, chacoplus_pwr, grid_pwr, swap_pwr;
    Ref<Label> boostername, boosternametxt, boosternametxt2;
    bool powerupUnlock = false;  // checkUnlock began a notice.

    // Reads the level and opens the level-start popup for it. A level that cannot be read opens nothing.
    void ShowElements(int no);
    void HideTarget();
    // Makes way for the booster panel, leaving the tint.
    void MoveTarget();
    void showTargetBoard();
    void UnlockBoosters();
    // Clears what the last level left in the level record and in the choice of powers.
    static void Resettarget();

    void ShowBlackImage();
    void HideBlackImage();
    // Fades the tint in at a depth.
    void showTint(float z, float time);

    void ShowStorepage();
    void HideStorepage();
    void ShowLifespage();
    void HideLifespage();
    void ShowChallengeMode();
    void HideChallengeMode();
    void ShowFreeDownloadGames();
    void HideFreeDownloadGames();
    void ShowFreeLivesPage();
    void HideFreeLivesPage();
    void ShowFBpopup();
    void HideFbPopup();
    void ShowPurchaseDonePage();
    void HidePurchaseDonePage();
    void HideSpinWheel();
    void HideSettingPage();
    void HideAll();

    void checkUnlock();

    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void HintOn() { switchHint(true); }
    void HintsOff() { switchHint(false); }
    void Notific_On() { switchNotification(true); }
    void Notific_Off() { switchNotification(false); }
    // Load the stored switches and show them.
    void setSounds();
    void SetHintAndNotification();
    void GetSaved_HintStatus();
    bool GetSaved_Notificationtatus();
    static void saveHintKey();
    static void saveNotifytKey();

private:
    void onCreate() override;
    void onStart() override;
    void showBoosterStocks();
    void DisplayStars(char num);
    void TargetBoardAnim();
    static void StopMoving();
    void ShowFriendsList();
    void HideBlackImg();
    static void ShowInvitePOpup();
    void placeSettings(float z);
    // The tint, and the page's hold on the map.
    void coverMap(Modal& page);
    void uncoverMap(Modal& page);
    // The page whose slide out has ended.
    Modal* pageOf(const Object* page);
    void ShowTween(Object& Gobj, float Num);
    void HideTween(Object& Gobj, float No);
    void AfterAnim();
    bool closeLifespage();
    void switchHint(bool on);
    void switchNotification(bool on);
    void showUnlockPower();
    void hideUnlockPower();

    Tween tintFade_;
    Task stopMoving_, friendsList_;

    // The pages that hold the map while they are open, and what the back key does for each: most press the page's close
    // button.
    Modal levelStart_{"level start", {.holdsMap = true}, [this] { return pressButtonIn(*LS_TargetBoard, "TR_Close"); }};
    Modal store_{"coin store", {.holdsMap = true}, [this] { return pressButtonIn(*Storepage, "LS_PUR_Close"); }};
    Modal lives_{"lives", {.holdsMap = true}, [this] { return closeLifespage(); }};
    Modal challenges_{
        "challenges", {.holdsMap = true}, [this] { return pressButtonIn(*ChallengeMode, "ChallengeClose"); }};
    Modal freeGames_{
        "free games", {.holdsMap = true}, [this] { return pressButtonIn(*FreeDownloadGames, "FreeDownloadClose"); }};
    Modal freeLives_{
        "free lives", {.holdsMap = true}, [this] { return pressButtonIn(*FreeLivesPopup, "FreeLivesClose"); }};
    Modal friends_{"friends", {.holdsMap = true}, [this] { return pressButtonIn(*FBpopup, "FBpopClose"); }};
};

}  // namespace tarnwick
