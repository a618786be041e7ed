/*
 * Opens the lives page and handles the ways out of it. A plain close frees the map at once and,
 * when no life is left, offers the free games after the page has shrunk. The way to the coin store
 * only leaves the modal first and closes it after the shrinking, while a timer in RefillLives
 * opens the store.
 */
#include "shell/map/lives_page.h"

#include "online/game_configs.h"
#include "platform/scene/scene.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

Tween shrink(Object& page) {
    return tween::scaleTo(page, {0, 0}, 0.6f).ease(Ease::InBack);
}

}  // namespace

void Buttonlives::onCreate() {
    obj = this;
    getmorelivesobj->setActive(false);
    // ShowLifepage grows the page from its current scale, so it has to start at nothing.
    getmorelivesobj->setScale(0);
}

void Buttonlives::onPointerDown() {
    if (gameConfigs::ismoreGamesShowing || WinningConditions::Maxlevelplayed) return;
    RPlayer::PlayClip(0);
    tween::punchPosition(object(), {0, -1, 0});
    ShowLifepage();
    FBMainMenu::updateFBMessagesText();
}

void Buttonlives::ShowLifepage() {
    getmorelivesobj->setActive(true);
    tween::scaleTo(*getmorelivesobj, {pageScale, pageScale}, 0.6f).ease(Ease::OutBack);
    // This hands the map back, so it comes before the map is taken again.
    TargetBoard::obj->HideChallengeMode();
    TargetBoard::obj->ShowBlackImage();
    modal_.open();
}

void RefillLives::onPointerDown() {
    // Covers both waits, the 0.3 seconds after a tap and the 1.5 before the store, as well as a
    // page that is shrinking.
    if (pending_.pending() || closer->isClosing()) return;
    tween::punchScale(object(), {0.5f, 0.5f}, 0.5f);
    pending_ = after(0.3f, &RefillLives::AfterClick);
}

void RefillLives::AfterClick() {
    RPlayer::playButtonClick();
    // Asked again because the page may have begun to close during the wait. Full lives end it
    // here, before GETLIVES is called.
    if (closer->isClosing() || CountTimer::storedLives() == CountTimer::MAX_NO_OF_LIVES) return;
    if (StoreManager::GETLIVES()) {
        CountTimer::Instance().AddLives(CountTimer::MAX_NO_OF_LIVES);
        return;
    }
    toTheStore_.begin();
    closer->BoardAnim();
    // The page is gone after 0.2 + 0.6 = 0.8 seconds, so the store comes 0.7 seconds later; the
    // hand-over spans that gap.
    pending_ = after(1.5f, &RefillLives::ShowBuyCoins);
}

void RefillLives::ShowBuyCoins() {
    TargetBoard::obj->ShowStorepage();
    toTheStore_.end();
}

void Closeit::onPointerDown() {
    if (isClosing()) return;
    RPlayer::playButtonClick();
    tween::punchScale(object(), {0.5f, -0.9f}, 0.5f);
    AfterAnim();
}

void Closeit::AfterAnim() {
    TargetBoard::obj->HideBlackImage();
    closing_ = shrink(*object().parent()).then(*this, &Closeit::ShowMoreGames);
    if (Buttonlives::obj) Buttonlives::obj->closed();
}

void Closeit::ShowMoreGames() {
    if (StoreManager::NoOfLives <= 0) TargetBoard::obj->ShowFreeDownloadGames();
}

void Closeit::BoardAnim() {
    closing_ = shrink(*object().parent()).delay(0.2f).then(*this, &Closeit::AfterAnimnew);
    if (Buttonlives::obj) Buttonlives::obj->leaving();
}

void Closeit::AfterAnimnew() {
    TargetBoard::obj->HideBlackImage();
    if (Buttonlives::obj) Buttonlives::obj->closed();
}

void randomFBPopup::onCreate() {
    if (StoreManager::NoOfLives > 0) return;
    // Comes first because it fades the tint out; after ShowLifepage it would take the tint from
    // under the lives page.
    TargetBoard::obj->HideTarget();
    Buttonlives::obj->ShowLifepage();
}

}  // namespace tarnwick
