/*
 * The part of PopUpNavigator that handles the pause menu and the sound and music switches.
 * ShowExitButtons is a toggle steered by OnExit, so code that only wants the menu closed goes
 * through closeMenus, which checks that first. Each switch keeps the icons, the level's player,
 * the saved setting and the shared player in step.
 */
#include <array>

#include "online/game_configs.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/booster_strip.h"
#include "shell/screens/exit_page.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

// One button's place in the open menu and its timing. The member pointer lets the table be
// constant, with the object looked up in the navigator at the time of use.
struct MenuButton {
    Ref<Object> PopUpNavigator::*object;
    float openY, openTime, openDelay, closeDelay;
};

// The buttons unfold from Exit to music, with delays of 0, 0.2 and 0.4, and fold in the opposite
// order.
constexpr std::array<MenuButton, 3> menuButtons{{
    {&PopUpNavigator::musicBtn, -1.52f, 0.7f, 0.4f, 0},
    {&PopUpNavigator::soundBtn, 0.52f, 0.7f, 0.2f, 0.1f},
    {&PopUpNavigator::Exit, 2.21f, 1, 0, 0.2f},
}};

void send(Object& button, float y, float scale, float time, float delay) {
    // A move still waiting for its turn would otherwise undo this one.
    tween::stop(button);
    tween::moveLocalTo(button, {.y = y}, time).delay(delay);
    tween::scaleTo(button, {scale, scale}, time).delay(delay);
}

}  // namespace

void PopUpNavigator::ShowExitButtons() {
    log::debug("The pause menu is open: {}", OnExit);
    // Taken once, before the modal opens or closes, so that the whole method works in one
    // direction.
    const bool opening = !OnExit;
    if (opening)
        pauseMenu_.open();
    else
        pauseMenu_.close();
    blackbg->setActive(opening);
    musicBtn->parent()->setZ(opening ? pauseMenuZ : -1);
    for (const MenuButton& each : menuButtons) {
        if (opening)
            send(*(this->*each.object), each.openY, 1, each.openTime, each.openDelay);
        else
            send(*(this->*each.object), pauseMenuFoldedY, 0, 0.5f, each.closeDelay);
    }
}

void PopUpNavigator::closeMenus() {
    if (BoosterStrip::obj) BoosterStrip::obj->closePopups();
    if (gameConfigs::ismoreGamesShowing && QuitBoard::obj) QuitBoard::obj->HideQuitBoard();
    if (!OnExit) return;
    // Called only while the menu is open, as the same call would open a closed one.
    ShowExitButtons();
    OnExit = false;
    pauseBtn->setZ(pauseButtonRestingZ);
}

void PopUpNavigator::switchSound(bool on) {
    sound_on->setActive(on);
    sound_off->setActive(!on);
    ap->enableSoundFX = on;
    SETTINGUTILS::sound = on;
    SETTINGUTILS::saveSoundKey();
    if (on)
        RPlayer::EnableSounds();
    else
        RPlayer::DisableSounds();
}

void PopUpNavigator::switchMusic(bool on) {
    music_on->setActive(on);
    music_off->setActive(!on);
    ap->enableMusic = on;
    SETTINGUTILS::music = on;
    SETTINGUTILS::saveMusicKey();
    // The shared player's music source comes back too, for the result pages; the level's own music is the tune here.
    if (on)
        RPlayer::EnableMusic();
    else
        RPlayer::DisableMusic();
    // The level's player may have no music source; the setting is saved by now either way.
    if (!ap->bgmPlayer) return;
    if (on)
        ap->bgmPlayer->play();
    else
        ap->bgmPlayer->pause();
}

void PopUpNavigator::setSounds() {
    // Each setting is loaded before it is tested. Only the off case needs work here; a setting
    // that is on leaves everything as it was set up.
    SETTINGUTILS::GetSaved_SoundStatus();
    if (!SETTINGUTILS::sound) SoundOff();
    SETTINGUTILS::GetSaved_MusicStatus();
    if (!SETTINGUTILS::music) MusicOff();
}

}  // namespace tarnwick
