#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace tarnwick {
namespace {

constexpr std::size_t mostNotedClips = 4096;

// Nine pieces that land together would otherwise sound as one clip nine times as loud.
constexpr unsigned leastMillisecondsBetweenRepeats = 40;

int toVolume(float gain) {
    constexpr float headroom = 0.6f;  // The clips of a big cascade add up, and would distort.
    return static_cast<int>(std::clamp(gain, 0.f, 1.f) * headroom * MIX_MAX_VOLUME);
}

}  // namespace

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::openDevice() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (open_)
        Mix_AllocateChannels(channelCount);
    else
        log::info("Playing without sound: {}", SDL_GetError());
}

int Mixer::play(const ClipData& clip, float gain, bool loop) {
    if (gain > 0 && started_.size() < mostNotedClips) started_.push_back({&clip, gain, loop});
    ++lastVoice_;
    if (open_) clip.streamed ? playMusic(clip, gain, loop) : playEffect(clip, gain, loop);
    return lastVoice_;
}

void Mixer::playShot(const ClipData& clip, float gain, const AudioSource& source) {
    if (const int channel = channelOf(play(clip, gain, false)); channel >= 0) shooterOnChannel_[channel] = &source;
}

void Mixer::stopShots(const AudioSource& source) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (shooterOnChannel_[channel] == &source) Mix_HaltChannel(channel);
}

void Mixer::playMusic(const ClipData& clip, float gain, bool loop) {
    Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
    if (!music) return log::warn("The sound {} cannot be played: {}", clip.name, SDL_GetError());
    music_ = {music, Mix_FreeMusic};
    musicVoice_ = lastVoice_;
    Mix_VolumeMusic(toVolume(gain));
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void Mixer::playEffect(const ClipData& clip, float gain, bool loop) {
    Effect& effect = effects_[&clip];
    if (!effect.chunk) effect.chunk = {Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk};
    if (!effect.chunk) return log::warn("The sound {} cannot be played: {}", clip.name, SDL_GetError());

    if (!loop && SDL_GetTicks() - effect.lastStart < leastMillisecondsBetweenRepeats) {
        for (int channel = 0; channel < channelCount; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.chunk.get()) return;
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    effect.lastStart = SDL_GetTicks();
    voiceOnChannel_[channel] = lastVoice_;
    shooterOnChannel_[channel] = nullptr;
    Mix_Volume(channel, toVolume(gain));
    Mix_PlayChannel(channel, effect.chunk.get(), loop ? -1 : 0);
}

int Mixer::channelOf(int voice) const {
    const auto found = std::ranges::find(voiceOnChannel_, voice);
    return voice == 0 || found == voiceOnChannel_.end() ? -1 : static_cast<int>(found - voiceOnChannel_.begin());
}

void Mixer::stop(int voice) {
    if (isMusic(voice)) music_.reset();
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::setPaused(int voice, bool paused) {
    if (isMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = channelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::setGain(int voice, float gain) {
    if (isMusic(voice)) Mix_VolumeMusic(toVolume(gain));
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, toVolume(gain));
}

std::vector<std::string> Mixer::takeStarted() {
    std::vector<std::string> names;
    for (const StartedClip& clip : takeStartedClips()) names.push_back(clip.name);
    return names;
}

std::vector<StartedClip> Mixer::takeStartedClips() {
    std::vector<StartedClip> clips;
    for (const auto& [clip, gain, loop] : started_) clips.push_back({clip->name, gain, loop});
    started_.clear();
    return clips;
}

}  // namespace tarnwick
