/*
 * Passes play events on to the parts that outlive the level: configured actions, saved progress,
 * the event listeners and the stored use counts. Everything is subscribed in onCreate, and the
 * handlers keep no state here.
 */
#include "level/play_reports.h"

#include <algorithm>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/saturating.h"
#include "platform/storage/preferences.h"
#include "progress/events.h"
#include "progress/store_manager.h"
#include "rules/engine/play_events.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

void countUp(const char* key) {
    // A negative stored count is treated as zero, so -3 becomes 1, and the saturating add keeps a
    // full count from wrapping round.
    prefs().setInt(key, saturatingAdd(std::max(prefs().getInt(key), 0), 1));
}

}  // namespace

void PlayReports::onCreate() {
    played<play::LevelShown>().subscribe(*this, [](const play::LevelShown&) {
        if (gameConfigs::mee) gameConfigs::mee->runActions(gameConfigs::INGAME_page);
    });
    played<play::LevelWon>().subscribe(*this, [](const play::LevelWon& won) {
        // The map walks the player on from the level just won.
        if (StoreManager::recordWin(won.level)) WinningConditions::Maxlevelplayed = true;
    });
    played<play::StarsWon>().subscribe(*this, [](const play::StarsWon& won) {
        // The stars are passed on as a digit character, 2 as '2', which holds for 0 to 9.
        // Challenges record none here.
        if (!StoreManager::playingChallenge) StoreManager::raiseStars(won.level, static_cast<char>('0' + won.stars));
    });
    played<play::Continued>().subscribe(
        *this, [](const play::Continued&) { ListenerClass::sendEventTypeOf(M3MEvents::MOVES_BUY_STATUS, true); });
    played<play::MergesCounted>().subscribe(*this,
                                            [](const play::MergesCounted&) { countUp(StoreManager::CherryUsed); });
    played<play::ClimbersCounted>().subscribe(
        *this, [](const play::ClimbersCounted&) { countUp(StoreManager::ClimbingUsed); });
}

}  // namespace tarnwick
