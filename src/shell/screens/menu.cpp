/*
 * Opens the title scene by moving the clouds and the title group, and runs the menu page's
 * configured actions once that has settled. It leaves for the map through CloudAnim.
 */
#include "shell/screens/menu.h"

#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/log.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

void driftAway(Object& cloud, float y) {
    constexpr float time = 7;
    // Only y is given, so a cloud moves straight up or down while it fades to a fifth of full
    // opacity.
    tween::moveTo(cloud, {.y = y}, time);
    tween::fadeTo(cloud, 0.2f, time);
}

}  // namespace

void Menu::onCreate() {
    setFade(false);
}

void Menu::onStart() {
    obj = this;
    Tint->setActive(false);
    tween::moveTo(object(), {.z = -10}, 3).delay(0.6f);
    driftAway(*Cloud1, -10);
    driftAway(*Cloud2, 12);
    // The title group comes to rest at 3.6 seconds, so the actions follow it by about a second,
    // while the clouds are still drifting.
    after(4.5f, &Menu::runActionss);
}

void Menu::runActionss() {
    if (gameConfigs::mee) gameConfigs::mee->runActions(gameConfigs::MENU_page);
}

void Menu::CloudAnim() {
    Tint->setActive(true);
    loadWithWheel(sceneName::map);
}

void Menu::TittleAnim() {
    if (TittleAnimation) TittleAnimation->setEnabled(true);
}

void Menu::LoadLevels() {
    tween::moveTo(object(), {0.2169571f, 0.2450418f, 0.2450418f}).delay(0.5f);
}

void Menu::HandleauthenticationSucceededEvent(const std::string& /*account*/) {
    if (GameConfigs2015::ShowAchievementsOnSignIn) GSConfig::ShowAchievements();
    if (GameConfigs2015::ShowLeaderBoardsOnSignIn) GSConfig::ShowLeaderBoard();
}

void Menu::HandleauthenticationFailedEvent(const std::string& reason) {
    log::debug("Authentication failed :: {}", reason);
}

}  // namespace tarnwick
