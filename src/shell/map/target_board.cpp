// The overlay's tint and its popups. The level-start popup, the switches and the notice have files of their own.
#include "shell/map/target_board.h"

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/level/level_parser.h"
#include "shell/page_requests.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

// Local heights to which popups slide out: HideSettingPage sends them up, the purchase notice goes
// down.
constexpr float aboveScreen = 9.5f;
constexpr float belowScreen = -10.5f;

// Starts from the popup's current scale. The tween is returned so that a caller can add a delay.
Tween grow(Object& popup, float scale, float time) {
    return tween::scaleTo(popup, {scale, scale}, time).ease(Ease::OutBack);
}

Tween shrink(Object& popup, float time) {
    return tween::scaleTo(popup, {0, 0}, time).ease(Ease::InBack);
}

}  // namespace

void TargetBoard::onCreate() {
    obj = this;
    setFade(false);
    ShuffleAnimation::Instance().Reset();
    BlackImage->setActive(false);
    BlackImage->opacity = 0;
    Storepage->setActive(false);
    // The store has to start at nothing for ShowStorepage to grow it.
    Storepage->setScale(0);
    TotalCoins->text = std::to_string(StoreManager::SHOWCOINS());
    UnlockBoosters();
    showBoosterStocks();
    // Put away at once: the end of a slide would take the tint from under a popup that opens with the map.
    PopupName = Buy_succesPage;
    Buy_succesPage->localPosition.y = belowScreen;
    Buy_succesPage->setActive(false);
}

void TargetBoard::onStart() {
    IsHelpShowing = false;
    LevelVO& level = KovoLevelParserXML::currentLevelVo;
    level.treasuresCount = level.treasuresonStage = 0;
    if (FreeCoinsImage && prefs().getInt(StoreManager::FBLOGIN_FIRSTTIME) == 1) FreeCoinsImage->setActive(false);
    SetHintAndNotification();
    // A player who comes back to the map from a challenge finds the challenge track open again.
    if (StoreManager::playingChallenge) ShowChallengeMode();
}

// The depth decides whether the settings panel lies above or below the tint.
void TargetBoard::showTint(float z, float time) {
    BlackImage->setActive(true);
    BlackImage->localPosition = {0.12f, -0.269f, z};
    // A fade-out still running would end in HideBlackImg and switch the tint off under the page
    // that has just opened.
    tintFade_.cancel();
    tintFade_ = tween::fadeTo(*BlackImage, 1, time);
}

void TargetBoard::ShowBlackImage() {
    showTint(tintOverSettings, 0.5f);
}

void TargetBoard::HideBlackImage() {
    tintFade_.cancel();
    // The image stays active for the 0.8 seconds of the fade and is switched off only at its end.
    tintFade_ = tween::fadeTo(*BlackImage, 0, 0.8f).then(*this, &TargetBoard::HideBlackImg);
}

void TargetBoard::HideBlackImg() {
    BlackImage->setActive(false);
}

void TargetBoard::coverMap(Modal& page) {
    ShowBlackImage();
    page.open();
}

void TargetBoard::uncoverMap(Modal& page) {
    HideBlackImage();
    page.close();
}

// Finds the modal that AfterAnim has to close for a popup. A popup without one here, such as the
// purchase notice, gets null, and then only the tint goes.
Modal* TargetBoard::pageOf(const Object* page) {
    if (page == LS_TargetBoard.get()) return &levelStart_;
    if (page == Storepage.get()) return &store_;
    if (page == FreeLivesPopup.get()) return &freeLives_;
    return nullptr;
}

void TargetBoard::ShowTween(Object& Gobj, float Num) {
    tween::moveLocalTo(Gobj, {.y = Num}, 0.6f).delay(0.3f).ease(Ease::OutBack);
}

// AfterAnim puts away whatever PopupName holds 0.45 seconds from now, not Gobj, so PopupName must
// be the popup that is moved and remain so until then.
void TargetBoard::HideTween(Object& Gobj, float No) {
    tween::moveLocalTo(Gobj, {.y = No}, 0.3f).delay(0.15f).ease(Ease::InBack).then(*this, &TargetBoard::AfterAnim);
}

void TargetBoard::AfterAnim() {
    PopupName->setActive(false);
    if (Modal* page = pageOf(PopupName.get()))
        uncoverMap(*page);
    else
        HideBlackImage();
}

void TargetBoard::ShowStorepage() {
    coverMap(store_);
    storeBalance->text = std::to_string(StoreManager::SHOWCOINS());
    Storepage->setActive(true);
    grow(*Storepage, 1, 0.6f);
    PopupName = Storepage;
}

void TargetBoard::HideStorepage() {
    // The page still shrinks while the map is already free, since the modal closes without waiting
    // for the tween.
    shrink(*Storepage, 0.6f);
    uncoverMap(store_);
}

void TargetBoard::ShowLifespage() {
    lives_.open();
    BlackImage->setActive(true);
}

void TargetBoard::HideLifespage() {
    uncoverMap(lives_);
}

// It has only the tint, and no button of its own.
bool TargetBoard::closeLifespage() {
    RPlayer::playButtonClick();
    HideLifespage();
    return true;
}

void TargetBoard::ShowChallengeMode() {
    coverMap(challenges_);
    grow(*ChallengeMode, challengeScale, 0.5f);
}

void TargetBoard::HideChallengeMode() {
    uncoverMap(challenges_);
    Tween closing = shrink(*ChallengeMode, 0.5f);
    // With a life left, the challenge's start popup follows once the track has shrunk. That takes
    // 0.5 seconds, so showTint catches the tint in the middle of its 0.8-second fade and brings it
    // back.
    if (StoreManager::playingChallenge && CountTimer::storedLives() > 0)
        closing.then(*this, [this] { ShowElements(KovoLevelParserXML::currentLevel); });
}

void TargetBoard::ShowFreeDownloadGames() {
    coverMap(freeGames_);
    grow(*FreeDownloadGames, 1, 0.5f).delay(0.2f);
}

void TargetBoard::HideFreeDownloadGames() {
    shrink(*FreeDownloadGames, 0.5f);
    uncoverMap(freeGames_);
}

void TargetBoard::ShowFreeLivesPage() {
    FreeLivesPopup->setActive(true);
    PopupName = FreeLivesPopup;
    ShowTween(*FreeLivesPopup, 0);
    coverMap(freeLives_);
    // Any text stored under this key brings up the claim button; without it the download button
    // shows.
    const bool downloaded = !prefs().getString("CClaiming").empty();
    const auto reveal = [](Object& button, bool shown) {
        // The other button is driven to 0 as well, because an earlier showing may have left it at
        // full size.
        const float scale = shown ? 1 : 0;
        tween::scaleTo(button, {scale, scale}, 0.5f).delay(0.5f).ease(Ease::Spring);
    };
    reveal(*FreeLiveClaim, downloaded);
    reveal(*FreeLiveDownLoad, !downloaded);
    // Without a new picture the poster keeps the one it has.
    if (GameConfigs2015::newGamePic) freeLivesPoster->sprite = GameConfigs2015::newGamePic;
}

void TargetBoard::HideFreeLivesPage() {
    // Switched off at once, without a slide, so the modal is closed here and not by AfterAnim.
    FreeLivesPopup->setActive(false);
    uncoverMap(freeLives_);
}

void TargetBoard::ShowFBpopup() {
    FBpopup->setActive(true);
    friends_.open();
}

void TargetBoard::HideFbPopup() {
    friends_.close();
    FBpopup->setActive(false);
    after(1, ShowInvitePOpup);
}

void TargetBoard::ShowInvitePOpup() {
    ask(pageRequests.showInviteOnly);
}

void TargetBoard::ShowPurchaseDonePage() {
    PopupName = Buy_succesPage;
    Buy_succesPage->setActive(true);
    ShowTween(*Buy_succesPage, -1.61f);
    // The notice puts itself away; it opens no modal and so does not hold the map.
    after(0.5f, &TargetBoard::HidePurchaseDonePage);
}

void TargetBoard::HidePurchaseDonePage() {
    // Set again because another popup may have taken PopupName over in the half second since the
    // notice came.
    PopupName = Buy_succesPage;
    HideTween(*Buy_succesPage, belowScreen);
}

void TargetBoard::HideSpinWheel() {
    HideSettingPage();
}

void TargetBoard::HideSettingPage() {
    // Moves the popup last named in PopupName, not the settings panel. onCreate gives PopupName a
    // first value, so there is something to move even before a popup has been shown.
    HideTween(*PopupName, aboveScreen);
}

void TargetBoard::HideAll() {
    HideTarget();
    HideSpinWheel();
    HideStorepage();
    HidePurchaseDonePage();
    HideChallengeMode();
}

}  // namespace tarnwick
