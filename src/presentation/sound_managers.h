#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"

// Three ways to play sound that need no scene's help: each Instance() finds its manager or makes one.
namespace tarnwick {

// One source of SoundManager's pool, beside its AudioSource.
class PlaySound : public Component {
public:
    bool isPlayingClip = false;

    // Busy for the length of the clip.
    Routine PlayClip(AudioClip audioClip);
    void HandleSetVolumeEvent(float fraction) { source().setVolume(fraction); }
    void HandleMuteEvent(bool isMute) { source().setMuted(isMute); }
    AudioSource& source() const { return *object().get<AudioSource>(); }

private:
    void onEnable() override;
    void onDisable() override;
};

// A pool of effect sources that grows when all are busy. It is kept across scenes.
class SoundManager : public Component {
public:
    static inline Event<float> SetVolumeEvent;
    static inline Event<bool> MuteEvent;

    static SoundManager& Instance();

    Template CustomAudioSourcePrefab;  // What new sources are made from, when set.
    std::vector<AudioClip> Clips;
    std::vector<Ref<PlaySound>> AudioSources;

    void PlayAudioClip(const AudioClip& clip);
    void PlayAudioClip(int clipNo);
    void PlayAudioClip(Template customAudioSourcePrefab, const auto& clipOrNumber) {
        CustomAudioSourcePrefab = std::move(customAudioSourcePrefab);
        PlayAudioClip(clipOrNumber);
    }
    PlaySound& CreateAudioSource();

    // These reach the sources that exist now.
    void SetVolume(float percent) { SetVolumeEvent.raise(percent / 100); }
    void IsMute(bool mute) { MuteEvent.raise(mute); }
    bool IsMute() const { return !AudioSources.empty() && AudioSources.front()->source().muted(); }

private:
    static inline Ref<SoundManager> _instance;

    void onCreate() override { object().keepAcrossScenes(); }
};

// A manager that plays through one looping source on its own object.
class LoopingSound : public Component {
public:
    void SetVolume(float percent) { source_->setVolume(percent / 100); }
    void IsMute(bool mute) { source_->setMuted(mute); }
    bool IsMute() const { return source_->muted(); }
    bool isPlaying() const { return source_->isPlaying(); }

protected:
    void onCreate() override;
    // Stops what was playing, even when there is no clip to follow it.
    void switchTo(const AudioClip& clip);

    Ref<AudioSource> source_;
};

// A background loop that is kept across scenes.
class BGSoundManager : public LoopingSound {
public:
    static BGSoundManager& Instance();

    void PlayAudioClip(const AudioClip& audioClip) { switchTo(audioClip); }
    void StopPlaying() { source_->stop(); }

private:
    static inline Ref<BGSoundManager> _instance;

    void onCreate() override;
};

// A loop that can be paused. It ends with its scene.
class LoopSoundManager : public LoopingSound {
public:
    static LoopSoundManager& Instance();

    // After a Pause this goes on with the paused clip instead.
    void Playclip(const AudioClip& clip);
    void Pause();
    void Resume();
    void Stop() { source_->stop(); }

private:
    static inline Ref<LoopSoundManager> _instance;

    bool isPauseCalled = false;
};

}  // namespace tarnwick
