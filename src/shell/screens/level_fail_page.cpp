/*
 * Plays the loss of a life on the fail page. startPageAnimation puts everything back to its hidden
 * state, brings in the board and the button, and starts a routine that compares the number of
 * lives before and after a wait. The caller must take the life within that first second, or no
 * icon vanishes.
 */
#include "shell/screens/level_fail_page.h"

#include <algorithm>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "progress/store_manager.h"

namespace tarnwick {
namespace {

constexpr int failSound = 0;
constexpr int sulkingLoop = 1;

}  // namespace

void LFAnim::onCreate() {
    obj = this;
}

void LFAnim::onStart() {
    if (FreeCoinsImage) FreeCoinsImage->setActive(prefs().getInt(StoreManager::FBLOGIN_FIRSTTIME) == 0);
}

void LFAnim::HidePageAnimation() {
    Board1->localPosition.x = -30;
    RetryBtn->setScale(0);
    // All icons go off, because removeLife only switches on those that the player had.
    for (const auto& life : lifes_obj) life->setActive(false);
}

void LFAnim::startPageAnimation() {
    HidePageAnimation();
    tween::moveLocalTo(*Board1, {.x = 0}, 0.5f);
    tween::scaleTo(*RetryBtn, {retryButtonScale, retryButtonScale}, 0.5f).delay(0.6f);
    start(removeLife());
}

Routine LFAnim::removeLife() {
    RPlayer::PlaySource3Clip(failSound);
    log::debug("total lifes {}", StoreManager::NoOfLives);
    // Read before the first wait, while the old count still stands, and capped at the number of
    // icons. With 3 lives, icons 0 to 2 light up; if the count is 2 a second later, icon 2 swells
    // and goes.
    const int livesBefore = std::min<int>(StoreManager::NoOfLives, std::ssize(lifes_obj));
    for (int life = 0; life < livesBefore; ++life) lifes_obj[life]->setActive(true);
    co_await seconds(1);

    // A loss costs nothing while lives are free.
    const bool lostOne = livesBefore > 0 && StoreManager::NoOfLives < livesBefore;
    if (lostOne) tween::scaleTo(*lifes_obj[livesBefore - 1], {1.5f, 1.5f}).ease(Ease::OutBack);
    co_await seconds(1.2f);
    log::debug("total lifes ....{}", StoreManager::NoOfLives);
    if (lostOne) lifes_obj[livesBefore - 1]->setActive(false);
    co_await seconds(1);
    RPlayer::PlaySource3Clip(sulkingLoop, RPlayer::usualDelay, true);
}

}  // namespace tarnwick
