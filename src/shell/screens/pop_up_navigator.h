#pragma once

#include "platform/render/label.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

class AudioPlayer;

// The level's popup controller: the two offers, the skip board, the coin store, the result pages and the pause menu.
// It remembers the last two popups, so that closing the coin store can bring back the offer that led there.
class PopUpNavigator : public Component {
public:
    // The pause button's depth at rest, and above the dark background while its menu is open.
    static constexpr float pauseButtonRestingZ = 49;
    static constexpr float pauseMenuZ = -33;
    static constexpr float pauseMenuFoldedY = -3.94f;

    static inline Ref<PopUpNavigator> obj;
    static inline bool& isContinuedGame = perRun(false);  // A continue button was pressed.

    bool OnExit = false;  // The pause menu is open.

    Ref<Object> blackbg;
    Ref<Object> noMovesPopup, noTimePopup;
    Ref<Label> totalcoins, TotCoins;  // The balance on each of them.
    Ref<Object> skipmoveBtn, skiptimeBtn;
    Ref<Object> SkipLevelBg;
    Ref<Label> skiplevelcost, skiptotalmoney;
    Ref<Object> storePage;
    Ref<Label> storeCoins;
    Ref<Object> levelFailPage;
    Ref<Object> Levelcomplete;
    Ref<Label> LEVELNO;
    Ref<Object> sound_on, sound_off, music_on, music_off;
    Ref<Object> pauseBtn;
    Ref<Object> musicBtn, soundBtn, Exit;  // The pause menu; they share a parent.
    Ref<Object> loadingFrndsTxt;
    Ref<AudioPlayer> ap;

    // "Level 12". A challenge goes by its place on its own track.
    static std::string levelTitle();

    void showNoMovesPop();
    void showNoTimePop();
    void hideNoMovesPop();
    void hideNoTimePop();
    void ShowSkipLevelBoard();
    void HideSkipLevelBoard();
    // From the skip page back to the offer that led to it, for the back key.
    void backFromSkipLevelBoard();
    void ShowPurchasePage();
    void HidePurchases();
    static void ShowBoosterPopUp();  // Only a line in the log.
    // Also takes the life. It does nothing when the level has been won, or has already been failed.
    void ShowLevelFail();
    void HideLevelFail();
    // Also stores the level's stars.
    void ShowLeveComplete();
    void HideAllPages();
    void ShowPrevPopup();

    // Ends the level from an offer: lost with 0, else won with that many moves or seconds left.
    void OkClicked(int extraMoves);
    void KeepPlayingClicked();
    void TimekeepPlayin();

    // Slides the pause menu in, or out when OnExit is set. The caller then inverts OnExit.
    void ShowExitButtons();
    // Puts away the pause menu, the quit board or a power's popup, whichever is up.
    void closeMenus();

    void SoundOff() { switchSound(false); }
    void SoundOn() { switchSound(true); }
    void MusicOff() { switchMusic(false); }
    void MusicOn() { switchMusic(true); }
    void setSounds();

private:
    using ShowPopup = void (PopUpNavigator::*)();

    void onCreate() override;
    void onStart() override;
    void remember(ShowPopup popup);
    void showOffer(Object& popup, Label& balance, ShowPopup self);
    static void delayAdLF();
    void switchSound(bool on);
    void switchMusic(bool on);

    ShowPopup prevPop1 = nullptr;  // The popup shown last,
    ShowPopup prevPop2 = nullptr;  // and the one before it.
    Modal pauseMenu_{"pause menu", {.pausesPlay = true}};
    Modal coinStore_{"coin store", {.pausesPlay = true}, [this] { return pressButtonIn(*storePage, "PUR_Close"); }};
    Modal levelFail_{"level fail page", {.pausesPlay = true}};
    // Its refusal gives the level up: the back key goes back to the offer instead.
    bool backToTheOffer();
    Modal skipBoard_{"skip board", {}, [this] { return backToTheOffer(); }};
};

}  // namespace tarnwick
