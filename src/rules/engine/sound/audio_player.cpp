/*
 * Plays sound effects through one source and keeps randomly picked music going on another, or on
 * the same one when no separate music source is set. A repeating check starts a new track whenever
 * the music falls silent while the level runs.
 */
#include "rules/engine/sound/audio_player.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "presentation/sound_player.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {

void AudioPlayer::customAudio::play(float vol) {
    // A call during the rest is dropped, not queued: a repeat 0.05 seconds later stays silent.
    if (!audioClip || !canPlay || !owner_->player || !owner_->enableSoundFX || !SETTINGUTILS::sound) return;
    owner_->player->setVolume(vol);
    owner_->player->playOneShot(audioClip);
    canPlay = false;
    owner_->after(0.1f, [this] { canPlay = true; });
}

void AudioPlayer::onCreate() {
    if (!player)
        if (const Object* holder = findObject("AudioSource")) player = holder->get<AudioSource>();
    // Comes after the lookup, so that music can also fall back on a source just found.
    if (!bgmPlayer) bgmPlayer = player;
    if (!player) log::error("The level has no audio source for its sounds");
    if (!bgmPlayer) log::error("The level has no audio source for its music");
    every(0, 2, &AudioPlayer::keepMusicGoing);
}

void AudioPlayer::keepMusicGoing() {
    const bool levelRuns = BoardUtils::wc && !BoardUtils::wc->isGameOver;
    if (enableMusic && SETTINGUTILS::music && levelRuns && bgmPlayer && !bgmPlayer->isPlaying()) loadBGM();
}

void AudioPlayer::loadBGM() {
    if (!bgmPlayer || bgm.empty()) return;
    bgmPlayer->clip = randomOf(bgm);
    if (enableMusic && bgmPlayer->clip && SETTINGUTILS::music) bgmPlayer->play();
}

void AudioPlayer::toggleBGM() {
    if (!bgmPlayer) return;
    enableMusic = !(bgmPlayer->clip && bgmPlayer->isPlaying());
    // With enableMusic now false, keepMusicGoing leaves the paused track alone instead of loading
    // another.
    if (!enableMusic) {
        bgmPlayer->pause();
    } else if (SETTINGUTILS::music) {
        bgmPlayer->resume();
        if (!bgmPlayer->isPlaying()) bgmPlayer->play();
    }
}

}  // namespace tarnwick
