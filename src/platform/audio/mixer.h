#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tarnwick {

class AudioSource;

// What is known of a clip without decoding it.
struct ClipData {
    std::string name;
    std::string file;
    float length;
    bool streamed;
};

// A clip as it was started: at the gain of its source, before the mixer's headroom, which all clips share.
struct StartedClip {
    std::string name;
    float gain;
    bool loop;
};

// Plays clips on the sound device. Until that is open, or if there is none, it only takes note of them.
class Mixer {
public:
    // The one of the running game.
    static Mixer& current();

    ~Mixer();

    void openDevice();

    // Gives the number of the voice, which means nothing any more once the clip has ended.
    int play(const ClipData& clip, float gain, bool loop);
    void stop(int voice);
    // An effect that nobody holds the voice of. It ends by itself, or with all the others of its source.
    void playShot(const ClipData& clip, float gain, const AudioSource& source);
    void stopShots(const AudioSource& source);
    void setPaused(int voice, bool paused);
    void setGain(int voice, float gain);

    // The clips started since the last ask, or the first so many of them.
    std::vector<std::string> takeStarted();
    std::vector<StartedClip> takeStartedClips();

private:
    static constexpr int channelCount = 32;

    int channelOf(int voice) const;
    bool isMusic(int voice) const { return music_ && voice == musicVoice_; }
    void playMusic(const ClipData& clip, float gain, bool loop);
    void playEffect(const ClipData& clip, float gain, bool loop);

    bool open_ = false;
    int lastVoice_ = 0;
    int musicVoice_ = 0;
    std::shared_ptr<void> music_;
    std::array<int, channelCount> voiceOnChannel_{};
    std::array<const AudioSource*, channelCount> shooterOnChannel_{};

    struct Effect {
        std::shared_ptr<Mix_Chunk> chunk;
        unsigned lastStart = 0;
    };
    std::map<const ClipData*, Effect> effects_;
    struct Start {
        const ClipData* clip;
        float gain;
        bool loop;
    };
    std::vector<Start> started_;
};

}  // namespace tarnwick
