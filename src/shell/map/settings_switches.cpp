/*
 * Carries out the sound, music, hint and notification switches. Each change sets the flag, swaps
 * the two pictures and saves, and sound and music also tell the player. Hints and notifications
 * are loaded through the same path, so their flag, pictures and stored value agree afterwards.
 */
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/sound_player.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

// Takes the flag by reference, so one helper serves all four switches; one picture of the pair is
// active afterwards and the other is not.
void setSwitch(bool& setting, bool on, Object& onPicture, Object& offPicture) {
    setting = on;
    onPicture.setActive(on);
    offPicture.setActive(!on);
}

// A switch that was never stored is on.
bool storedSwitch(const char* key) {
    // Any stored value other than 1 counts as off.
    return prefs().getInt(key, 1) == 1;
}

}  // namespace

void TargetBoard::SoundOn() {
    setSwitch(SETTINGUTILS::sound, true, *sound_on, *sound_off);
    SETTINGUTILS::saveSoundKey();
    RPlayer::EnableSounds();
}

void TargetBoard::SoundOff() {
    setSwitch(SETTINGUTILS::sound, false, *sound_on, *sound_off);
    SETTINGUTILS::saveSoundKey();
    RPlayer::DisableSounds();
}

void TargetBoard::MusicOn() {
    setSwitch(SETTINGUTILS::music, true, *music_on, *music_off);
    SETTINGUTILS::saveMusicKey();
    RPlayer::EnableMusic();
    RPlayer::PlayBgM(true);
}

void TargetBoard::MusicOff() {
    setSwitch(SETTINGUTILS::music, false, *music_on, *music_off);
    SETTINGUTILS::saveMusicKey();
    RPlayer::DisableMusic();
}

void TargetBoard::switchHint(bool on) {
    setSwitch(Hint, on, *Hints_on, *Hints_off);
    saveHintKey();
}

void TargetBoard::switchNotification(bool on) {
    setSwitch(Notification, on, *Notific_on, *Notific_off);
    saveNotifytKey();
}

void TargetBoard::saveHintKey() {
    prefs().setInt(HintKEY, Hint ? 1 : 0);
}

void TargetBoard::saveNotifytKey() {
    prefs().setInt(NotifKey, Notification ? 1 : 0);
    // Also happens when a stored "off" is loaded, not only on a tap; gameConfigs may not be there
    // yet.
    if (!Notification && gameConfigs::mee) gameConfigs::mee->ClearNotifications();
}

void TargetBoard::GetSaved_HintStatus() {
    switchHint(storedSwitch(HintKEY));
}

bool TargetBoard::GetSaved_Notificationtatus() {
    // Loading writes the value back, so a first run stores 1.
    switchNotification(storedSwitch(NotifKey));
    return Notification;
}

void TargetBoard::SetHintAndNotification() {
    GetSaved_HintStatus();
    GetSaved_Notificationtatus();
}

void TargetBoard::setSounds() {
    SETTINGUTILS::GetSaved_SoundStatus();
    // Only "off" is acted on here: when sound is on, the pictures and the player stay as they are.
    if (!SETTINGUTILS::sound) SoundOff();
    SETTINGUTILS::GetSaved_MusicStatus();
    if (!SETTINGUTILS::music) MusicOff();
}

}  // namespace tarnwick
