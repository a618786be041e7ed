/*
 * Plays a scene's music and effects under two switches kept in the preferences. Creation copies
 * the stored switches into the mute flags, and the static operations then work through obj.
 * Effects go through load, which refuses them while sound is off, and music checks a flag of its
 * own. Enabling or disabling here changes the flags and sources of the current player but stores
 * nothing; that is left to the save functions of SETTINGUTILS.
 */
#include "presentation/sound_player.h"

#include <utility>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/event_bus.h"

namespace tarnwick {
namespace {

constexpr float samplesPerSecond = 44100;

void saveSwitch(const std::string& key, bool on) {
    prefs().setInt(key, on ? 1 : 0);
}

// A missing switch is first written as 1, so it reads as on from then on. A stored number other
// than 1 reads as off.
bool loadSwitch(const std::string& key) {
    if (!prefs().holds<int>(key)) saveSwitch(key, true);
    return prefs().getInt(key) == 1;
}

// Converts samples to the seconds that play expects: the usual delay of 1000 gives 1000 / 44100,
// about 0.023 seconds.
void playAfter(AudioSource& source, unsigned samples) {
    source.play(static_cast<float>(samples) / samplesPerSecond);
}

void switchSource(AudioSource& source, bool on) {
    source.setEnabled(on);
    source.setMuted(!on);
}

}  // namespace

void SETTINGUTILS::GetSaved_SoundStatus() {
    sound = loadSwitch(soundKEY);
}

void SETTINGUTILS::GetSaved_MusicStatus() {
    music = loadSwitch(musicKEY);
}

void SETTINGUTILS::saveSoundKey() {
    saveSwitch(soundKEY, sound);
    // Sounds that the scenes keep for themselves follow the switch at once.
    if (EventManager::instance) EventManager::instance->dispatchEvent({.type = soundSwitchedEvent});
}

void SETTINGUTILS::saveMusicKey() {
    saveSwitch(musicKEY, music);
}

void RPlayer::onCreate() {
    // Must be set before PlayBgM is called below, since that static method finds the player
    // through obj. The mute flag has to be ready by then too.
    obj = this;
    SETTINGUTILS::GetSaved_MusicStatus();
    ismutemusic = !SETTINGUTILS::music;
    SETTINGUTILS::GetSaved_SoundStatus();
    ismutesound = !SETTINGUTILS::sound;
    if (PlayMusicDefault) PlayBgM(PlayMusicLoop);
}

// On false the source keeps its former clip, so callers must not go on to play it. The index is
// compared by value with the unsigned size, which needs no cast.
bool RPlayer::load(AudioSource& source, const std::vector<AudioClip>& clips, int index) const {
    if (index < 0 || std::cmp_greater_equal(index, clips.size()) || ismutesound) return false;
    source.clip = clips[static_cast<std::size_t>(index)];
    return true;
}

void RPlayer::PlayClip(int clipindex, float vol) {
    if (!obj || !obj->load(*obj->SOUNDSOURCE, obj->soundclips, clipindex)) return;
    obj->SOUNDSOURCE->setVolume(vol);
    obj->SOUNDSOURCE->play();
}

void RPlayer::PlaySource3Clip(int clipindex, unsigned delayy, bool sloop) {
    if (!obj || !obj->load(*obj->SOURCE3, obj->source3clips, clipindex)) return;
    obj->SOURCE3->loop = sloop;
    playAfter(*obj->SOURCE3, delayy);
}

void RPlayer::PlaySource4Clip(int clipindex, unsigned delayy, bool sloop) {
    // The playing check comes before load, because load would already replace the clip of the busy
    // source.
    if (!obj || obj->SOURCE4->isPlaying() || !obj->load(*obj->SOURCE4, obj->source4clips, clipindex)) return;
    obj->SOURCE4->loop = sloop;
    playAfter(*obj->SOURCE4, delayy);
}

void RPlayer::PlaySource5Clip(int clipindex, unsigned delayy) {
    if (obj && obj->load(*obj->SOURCE5, obj->source5clips, clipindex)) playAfter(*obj->SOURCE5, delayy);
}

// Ignores the mute flag, so a wait timed by this length is the same with effects off.
float RPlayer::Source5ClipLength(int clipindex) {
    if (!obj || clipindex < 0 || std::cmp_greater_equal(clipindex, obj->source5clips.size())) return 0;
    return obj->source5clips[static_cast<std::size_t>(clipindex)].length();
}

void RPlayer::PlayBgM(bool sloop) {
    if (!obj || obj->ismutemusic) return;
    obj->MUSICSOURCE->clip = obj->bg_music_clip;
    obj->MUSICSOURCE->loop = sloop;
    obj->MUSICSOURCE->play();
}

void RPlayer::StopBgM() {
    if (obj && !obj->ismutemusic) obj->MUSICSOURCE->stop();
}

void RPlayer::switchSounds(bool on) {
    if (!obj) return;
    obj->ismutesound = !on;
    for (const auto& source : {obj->SOUNDSOURCE, obj->SOURCE3, obj->SOURCE4, obj->SOURCE5}) switchSource(*source, on);
}

void RPlayer::switchMusic(bool on) {
    if (!obj) return;
    // Set before PlayBgM reads it: when switching off, that call then returns at once, and when
    // switching on, it starts the clip on a source that has just been enabled.
    obj->ismutemusic = !on;
    switchSource(*obj->MUSICSOURCE, on);
    // A scene whose music starts later, as the level's does with its result page, does not start it here.
    if (obj->PlayMusicDefault) PlayBgM(true);
}

}  // namespace tarnwick
