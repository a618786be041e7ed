#include "online/game_services.h"

#include <algorithm>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/saturating.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace tarnwick {

std::vector<int>& GSConfig::counters() {
    if (!counters_.empty()) return counters_;
    counters_ = prefs().getIntArray(countersKey);
    log::debug("{} lifetime counters are stored", counters_.size());
    for (int& counter : counters_) counter = std::max(counter, 0);
    if (counters_.size() < counterCount) {
        if (!counters_.empty()) log::warn("Only {} of the lifetime counters can be read", counters_.size());
        counters_.resize(counterCount);
        prefs().setIntArray(countersKey, counters_);
    }
    return counters_;
}

void GSConfig::count(Lifetime counter) {
    int& total = counters()[static_cast<std::size_t>(counter)];
    total = saturatingAdd(total, 1);
    prefs().setIntArray(countersKey, counters_);
}

void GSConfig::HandleAuthenticationFailedEvent(const std::string& /*reason*/) {
    isSignG = false;
    log::debug("Sign in failed GPG");
}

GameStateManager& GameStateManager::Instance() {
    if (!instance_) {
        Object& holder = sceneRoot().addChild("GameStateManagerManager");
        holder.keepAcrossScenes();
        instance_ = holder.add<GameStateManager>();
    }
    return *instance_;
}

void GameStateManager::StartGame() {
    LivesRemaining = StartingLives;
    Score = StartingScore;
    immortal = Immortal;
    ScoringLockout = false;
    setTimeScale(1);
}

void GameStateManager::onFriendHit() {
    if (!ScoringLockout) ++Score;
}

void GameStateManager::onFriendDie() {
    if (--LivesRemaining == 0) EndGame();
}

void GameStateManager::EndGame() {
    if (immortal) return;
    for (const char* tag : {"Friend", "Enemy"})
        for (Object* each : findAllTagged(tag)) each->destroy();
    log::debug("High score {}, score {}", HighScore, Score);
    loadScene("MainMenu");
    setTimeScale(0);
}

}  // namespace tarnwick
