/*
 * Plays effects through a growing pool of sources, and loops through a single source per looping
 * manager. SoundManager gives a clip to an idle PlaySound or builds another, and that PlaySound
 * counts as busy until the clip's length has passed. Volume and mute changes reach the pool as
 * static events, heard while a PlaySound is enabled; the looping managers set their own source
 * directly.
 */
#include "presentation/sound_managers.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "presentation/find_or_create.h"

namespace tarnwick {
namespace {

constexpr float newSourceVolume = 0.6f;

AudioSource& sourceOn(Object& object) {
    auto* existing = object.get<AudioSource>();
    return existing ? *existing : object.add<AudioSource>();
}

}  // namespace

void PlaySound::onEnable() {
    SoundManager::SetVolumeEvent.subscribe(*this, &PlaySound::HandleSetVolumeEvent);
    SoundManager::MuteEvent.subscribe(*this, &PlaySound::HandleMuteEvent);
}

void PlaySound::onDisable() {
    SoundManager::SetVolumeEvent.unsubscribe(*this);
    SoundManager::MuteEvent.unsubscribe(*this);
}

// The clip is taken by value so that the coroutine keeps its own copy: a reference to the caller's
// clip could dangle during the wait.
Routine PlaySound::PlayClip(AudioClip audioClip) {
    isPlayingClip = true;
    source().playOneShot(audioClip);
    co_await seconds(audioClip.length());
    isPlayingClip = false;
}

SoundManager& SoundManager::Instance() {
    return findOrCreate(_instance, "SoundManager");
}

void SoundManager::PlayAudioClip(const AudioClip& clip) {
    if (!clip) return log::warn("SoundClip not given CHECK");
    const auto idle = std::ranges::find_if(AudioSources, [](const auto& each) { return !each->isPlayingClip; });
    if (idle != AudioSources.end()) {
        start((*idle)->PlayClip(clip));
        return;
    }
    log::debug("Creating new AudioSource");
    start(CreateAudioSource().PlayClip(clip));
}

void SoundManager::PlayAudioClip(int clipNo) {
    // A number outside Clips is ignored without the warning that an empty clip gives.
    if (clipNo >= 0 && std::cmp_less(clipNo, Clips.size())) PlayAudioClip(Clips[static_cast<std::size_t>(clipNo)]);
}

PlaySound& SoundManager::CreateAudioSource() {
    const auto build = [this](Object& copy) {
        // The prefab is built first, so that sourceOn finds an AudioSource it may have brought
        // instead of adding a second one.
        if (CustomAudioSourcePrefab) CustomAudioSourcePrefab.build(copy);
        AudioSource& source = sourceOn(copy);
        // IsMute asks the first source of the pool, which the new one has not joined yet. With an
        // empty pool it answers false, so the first source starts audible.
        source.setMuted(IsMute());
        source.setVolume(newSourceVolume);
        copy.add<PlaySound>();
    };
    Object& copy = instantiate({"AudioSource" + std::to_string(AudioSources.size() + 1), build}, {}, &object());
    return *AudioSources.emplace_back(copy.get<PlaySound>());
}

void LoopingSound::onCreate() {
    source_ = sourceOn(object());
    source_->loop = true;
}

void LoopingSound::switchTo(const AudioClip& clip) {
    source_->stop();
    if (!clip) return;
    source_->clip = clip;
    source_->play();
}

BGSoundManager& BGSoundManager::Instance() {
    return findOrCreate(_instance, "BGSoundManager");
}

void BGSoundManager::onCreate() {
    // This override replaces the base's, so without the call source_ would stay unset.
    LoopingSound::onCreate();
    object().keepAcrossScenes();
}

LoopSoundManager& LoopSoundManager::Instance() {
    return findOrCreate(_instance, "LoopSoundManager");
}

void LoopSoundManager::Playclip(const AudioClip& clip) {
    if (isPauseCalled && source_->clip)
        Resume();
    else
        switchTo(clip);
}

void LoopSoundManager::Pause() {
    // With nothing playing the flag stays as it was, so a needless Pause does not make the next
    // Playclip resume instead of switching.
    if (!source_->isPlaying()) return;
    isPauseCalled = true;
    source_->pause();
}

void LoopSoundManager::Resume() {
    isPauseCalled = false;
    source_->resume();
    // Covers a source that resume leaves silent.
    if (!source_->isPlaying()) source_->play();
}

}  // namespace tarnwick
