#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace tarnwick {

struct ClipData;

// A sound, cheap to copy. The default one is no sound.
class AudioClip {
public:
    AudioClip() = default;
    // The sound of that name ("effects/pop", "music/map"). Throws an error that names it when there is none.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& name() const;
    float length() const;
    const ClipData& data() const { return *data_; }

private:
    const ClipData* data_ = nullptr;
};

// Plays one clip at a time, and any number of one-shots beside it. A source that is disabled or hidden stops and plays
// nothing. Only one clip from "music/" sounds at a time in the whole game: the one started last, which takes over from
// the one before in a crossfade.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

    // Starts `clip`, cutting off what the source was playing.
    void play(float delay = 0);
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    void stop();
    void pause();
    void resume();
    // Reckoned in game time, so that it is the same with or without a sound device.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool muted() const { return muted_; }
    void setMuted(bool muted);

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void begin();
    float gain() const { return muted_ ? 0 : volume_; }

    Task delayed_;
    int voice_ = 0;
    double endsAt_ = 0;
    std::optional<double> pausedAt_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace tarnwick
