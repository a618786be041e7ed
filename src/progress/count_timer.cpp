/*
 * Counts the player's lives, returns one for each 900 seconds of wall-clock time and shows the
 * result on labels. The count and the start of the current wait are stored as preferences, with
 * copies in StoreManager::NoOfLives and CounterTime. SetDefaults credits the time since the stored
 * start and begins a half-second watch, which stops itself once lives are full. UpdateLives
 * triggers this on creation and afterwards follows the two events.
 */
#include "progress/count_timer.h"

#include <algorithm>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "presentation/find_or_create.h"
#include "progress/store_manager.h"

namespace tarnwick {
namespace {

// Looks at the count in memory, so storeLives must have run before the answer means anything;
// SetDefaults does that first.
bool livesAreFull() {
    return StoreManager::NoOfLives >= CountTimer::MAX_NO_OF_LIVES;
}

void announceFullLivesIn(int delay) {
    if (!gameConfigs::mee) return;
    if (CountTimer::notifyWhenFull)
        gameConfigs::mee->ScheduleNotificationForiOSWithMessage("Lives full - Come back to Tarnwick..!",
                                                                wallClock() + delay);
    else
        gameConfigs::mee->ClearNotifications();
}

void showOnAll(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) label->text = text;
}

}  // namespace

CountTimer& CountTimer::Instance() {
    return findOrCreate(_instance, "CountTimer");
}

int CountTimer::storedLives() {
    return std::clamp(prefs().getInt(livesKey), 0, MAX_NO_OF_LIVES);
}

void CountTimer::onCreate() {
    _instance = this;
    object().keepAcrossScenes();
}

void CountTimer::onEnable() {
    // The lambda is there to supply the default of AddLives, so a claim brings two lives.
    GameConfigs2015::ClaimedSuccessEvent.subscribe(*this, [this] { AddLives(); });
}

void CountTimer::onDisable() {
    GameConfigs2015::ClaimedSuccessEvent.unsubscribe(*this);
}

void CountTimer::SetDefaults() {
    // Without a stored count the player starts with full lives. Otherwise the count is written
    // back in range, which also fills NoOfLives.
    storeLives(prefs().holds<int>(livesKey) ? storedLives() : MAX_NO_OF_LIVES);
    const UtcTime now = wallClock();
    // A start in the future means that the clock was set back, which must cost the player nothing.
    CounterTime = std::min(parseUtc(prefs().getString(periodStartKey)).value_or(now), now);
    if (!livesAreFull()) {
        // With 2 lives and a start 2000 seconds ago, 2000 / 900 gives 2 periods: the count becomes
        // 4 and the start moves on by 1800 seconds, leaving 200 already waited for the next life.
        const UtcTime periods = (now - CounterTime) / TimeToGetLife;
        storeLives(storedLives() + static_cast<int>(std::min<UtcTime>(periods, MAX_NO_OF_LIVES)));
        startPeriodAt(CounterTime + periods * TimeToGetLife);
    }
    watch();
}

void CountTimer::watch() {
    // SetDefaults runs for each UpdateLives that is created, so an earlier watch is cancelled to
    // keep a single one running.
    watching_.cancel();
    watching_ = every(0, 0.5f, &CountTimer::GetTimeDifference);
}

void CountTimer::GetTimeDifference() {
    if (livesAreFull()) {
        watching_.cancel();
        UpdateTimerTextsEvent.raise(0);
        return;
    }
    const UtcTime now = wallClock();
    // The clock was set back during the run. Without a new start the wait shown would be longer
    // than a full period.
    if (now < CounterTime) {
        startPeriodAt(now);
    } else if (const UtcTime periods = (now - CounterTime) / TimeToGetLife; periods > 0) {
        // Every whole period that has passed brings a life, and the part of the next one carries over.
        storeLives(storedLives() + static_cast<int>(std::min<UtcTime>(periods, MAX_NO_OF_LIVES)));
        startPeriodAt(CounterTime + periods * TimeToGetLife);
    }
    // The start is now 0 to 899 seconds back, so this sends 1 to 900 and never the 0 that stands
    // for full lives. After 250 seconds it sends 650, shown as "10 : 50".
    UpdateTimerTextsEvent.raise(static_cast<int>(CounterTime + TimeToGetLife - now));
}

void CountTimer::DecreaseLive() {
    if (prefs().hasKey(freeLivesKey)) return;
    StartTimer();
    log::debug(">>>>DecreaseLive>>>>");
}

void CountTimer::StartTimer() {
    const int before = storedLives();
    // A new wait begins only when the lives were full. With fewer, one is already under way, and
    // restarting it would take away the time already waited.
    if (before == MAX_NO_OF_LIVES) {
        startPeriodAt(wallClock());
        watch();
    }
    // Counts the lives missing after this loss: going from 3 to 2 leaves 3 missing, so 3 * 900 =
    // 2700 seconds.
    announceFullLivesIn((MAX_NO_OF_LIVES - (before - 1)) * TimeToGetLife);
    storeLives(before - 1);
}

void CountTimer::AddLives(int addLives) {
    // The grant is capped before the addition so that a huge one cannot overflow. storeLives then
    // limits the sum, so 4 + 2 ends as 5.
    storeLives(storedLives() + std::min(addLives, MAX_NO_OF_LIVES));
    UpdateLivesTextEvent.raise(StoreManager::NoOfLives);
}

// Memory and store change together, so that the next run continues the same wait.
void CountTimer::startPeriodAt(UtcTime start) {
    CounterTime = start;
    prefs().setString(periodStartKey, formatUtc(start));
}

void CountTimer::storeLives(int lives) {
    StoreManager::NoOfLives = std::clamp(lives, 0, MAX_NO_OF_LIVES);
    prefs().setInt(livesKey, StoreManager::NoOfLives);
}

void UpdateLives::onCreate() {
    // Has to come before the labels are filled, as it sets the NoOfLives they show.
    CountTimer::Instance().SetDefaults();
    showOnAll(LivesTexts, std::to_string(StoreManager::NoOfLives));
}

void UpdateLives::onEnable() {
    CountTimer::UpdateTimerTextsEvent.subscribe(*this, &UpdateLives::UpdateTimerTextsEventHandler);
    CountTimer::UpdateLivesTextEvent.subscribe(*this, &UpdateLives::HandleUpdateLivesTextEvent);
}

void UpdateLives::onDisable() {
    CountTimer::UpdateTimerTextsEvent.unsubscribe(*this);
    CountTimer::UpdateLivesTextEvent.unsubscribe(*this);
}

void UpdateLives::UpdateTimerTextsEventHandler(int totalseconds) {
    const bool full = livesAreFull();
    if (!full && totalseconds == 0) return;
    showOnAll(TimerTexts, full ? "Full" : fmt::format("{:02} : {:02}", totalseconds / 60, totalseconds % 60));
    const bool readsFull = isGUIText ? full : prefs().hasKey(CountTimer::freeLivesKey);
    showOnAll(LivesTexts, readsFull ? "Full" : std::to_string(StoreManager::NoOfLives));
}

void UpdateLives::HandleUpdateLivesTextEvent(int lives) {
    showOnAll(LivesTexts, livesAreFull() ? "Full" : std::to_string(lives));
}

}  // namespace tarnwick
