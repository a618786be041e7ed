#include "platform/audio/audio_source.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/audio/mixer.h"
#include "platform/storage/assets.h"
#include "platform/time/clock.h"

namespace tarnwick {
namespace {

// The build makes every clip at this rate, and every effect 16-bit mono.
constexpr float sampleRate = 44100;

float lengthOfWav(const std::string& file) {
    constexpr float headerBytes = 44;
    return (static_cast<float>(std::filesystem::file_size(file)) - headerBytes) / 2 / sampleRate;
}

// The header of an Ogg file's last page holds the number of samples up to its end.
float lengthOfOgg(const std::string& file) {
    constexpr std::uintmax_t longestPage = 65307;
    std::string tail(std::min(std::filesystem::file_size(file), longestPage), '\0');
    std::ifstream(file, std::ios::binary).seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    std::int64_t samples = 0;
    const std::size_t page = tail.rfind("OggS");
    if (page != std::string::npos && page + 14 <= tail.size()) std::memcpy(&samples, &tail[page + 6], sizeof samples);
    return static_cast<float>(samples) / sampleRate;
}

Mixer& mixer() {
    return Mixer::current();
}

}  // namespace

AudioClip::AudioClip(std::string_view name) {
    static std::map<std::string, ClipData, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end()) {
        ClipData clip{.name = std::string(name), .streamed = name.starts_with("music/")};
        clip.file = assetPath("sound/" + clip.name + (clip.streamed ? ".ogg" : ".wav"));
        if (!std::filesystem::exists(clip.file)) throw std::runtime_error("the sound \"" + clip.name + "\" is missing");
        clip.length = clip.streamed ? lengthOfOgg(clip.file) : lengthOfWav(clip.file);
        found = clips.emplace(name, clip).first;
    }
    data_ = &found->second;
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::length() const {
    return data_ ? data_->length : 0;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::play(float delay) {
    stop();
    if (!clip || !isLive()) return;
    if (delay > 0)
        delayed_ = after(delay, &AudioSource::begin);
    else
        begin();
}

void AudioSource::begin() {
    if (!clip) return;
    voice_ = mixer().play(clip.data(), gain(), loop);
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : gameTime() + clip.length();
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (shot && isLive() && !muted_) mixer().playShot(shot.data(), gain() * volumeScale, *this);
}

void AudioSource::stop() {
    delayed_.cancel();
    mixer().stop(std::exchange(voice_, 0));
    // One-shots outlast a change of clip, but not their source.
    if (!isLive()) mixer().stopShots(*this);
    pausedAt_.reset();
    endsAt_ = 0;
}

void AudioSource::pause() {
    delayed_.cancel();
    if (!isPlaying()) return;
    pausedAt_ = gameTime();
    mixer().setPaused(voice_, true);
}

void AudioSource::resume() {
    if (!pausedAt_) return;
    endsAt_ += gameTime() - *pausedAt_;
    pausedAt_.reset();
    mixer().setPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    return delayed_.pending() || (!pausedAt_ && gameTime() < endsAt_);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    mixer().setGain(voice_, gain());
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    if (muted) mixer().stopShots(*this);
    mixer().setGain(voice_, gain());
}

}  // namespace tarnwick
