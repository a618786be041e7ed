#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <vector>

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
    double at;  // game time
};

// What the mixer played, mono at its sample rate, before the headroom: a clip at volume 1 is in it as it is in its
// file. The tunes are also kept alone, so that what plays over them can be measured against them.
struct Recording {
    std::vector<float> everything;
    std::vector<float> tunes;
};

// Mixes the clips that play into one stream for the sound device. Until that is open, or if there is none, it only
// takes note of them, unless it is recording: then it mixes what it would have played, a step at a time.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    // One tune gives way to the next over this long, the one fading out as the other fades in.
    static constexpr double crossfade = 0.4;
    // The clips of a big cascade add up, and would distort: the device gets the mix this much softer.
    static constexpr float headroom = 0.6f;

    // The one of the running game.
    static Mixer& current();

    Mixer();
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

    // From now on, mixes what would reach the device, though there is none, as the game advances it.
    void startRecording();
    // Mixes the next so many seconds into the recording. The driver calls it after each step.
    void advanceRecording(double seconds);
    // What was recorded since the last ask. The recording goes on.
    Recording takeRecording();

    // The clips started since the last ask, or the first so many of them.
    std::vector<std::string> takeStarted();
    std::vector<StartedClip> takeStartedClips();

private:
    struct Voice;
    using Samples = std::shared_ptr<const std::vector<float>>;

    bool mixing() const { return device_ != 0 || recording_; }
    Voice* voiceOf(int voice);
    // Fills `out` with the next samples of every voice, and lets go of those that have ended. The tunes also go to
    // `tunes`, when it is given.
    void mixInto(std::span<float> out, std::span<float> tunes = {});
    static void fillDevice(void* mixer, unsigned char* stream, int bytes);

    unsigned device_ = 0;
    bool recording_ = false;
    int lastVoice_ = 0;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::mutex playing_;  // over `voices_`, which the device's thread mixes
    std::map<const ClipData*, Samples> effects_;
    struct Run {
        double lastStart;
        double lately = 0;  // how many plays have started lately, the older counting for less
    };
    std::map<const ClipData*, Run> runs_;
    std::minstd_rand random_;
    float effectsPower_ = 0;  // followed over the last second or so
    Recording tape_;
    double recorded_ = 0;  // seconds

    struct Start {
        const ClipData* clip;
        float gain;
        bool loop;
        double at;
    };
    std::vector<Start> started_;
};

}  // namespace tarnwick
