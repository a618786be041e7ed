#include "platform/audio/mixer.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <utility>

#include "platform/log.h"
#include "platform/time/clock.h"

namespace tarnwick {
namespace {

constexpr std::size_t mostNotedClips = 4096;
constexpr std::size_t mostVoices = 32;

// Nine pieces that land together would otherwise sound as one clip nine times as loud.
constexpr double leastTimeBetweenRepeats = 0.04;

// A run of one effect, as pieces land one after another, is heard as loud as one of them each `runSpan` seconds: each
// play is the softer the more of them have started lately. Each also strays a little in pitch and in gain, so that
// the run patters instead of drilling.
constexpr double runSpan = 0.5;
constexpr float runPitch = 0.035f;  // the most that the speed may stray, as a share: some 0.6 semitone
constexpr float runSofter = 0.15f;  // the most that the gain may fall, as a share

// How the effects together are held down.
constexpr struct {
    float ceiling = 0.08f;  // their root-mean-square amplitude, some -22 dBFS, above which they are held
    float ratio = 3;        // of the dB that they would be over it to the dB that they are
    float seconds = 1;      // over which their power is followed
} effectsLevelling;

// Seconds over which a voice's level moves: short enough not to be heard as a fade, long enough not to click.
constexpr double glide = 0.006;

// The build makes every effect a 16-bit mono WAV with a plain header.
std::vector<float> readWav(const std::string& file) {
    constexpr std::streamoff headerBytes = 44;
    std::ifstream in(file, std::ios::binary);
    in.seekg(headerBytes);
    std::vector<float> samples;
    for (unsigned char bytes[2]; in.read(reinterpret_cast<char*>(bytes), 2);) {
        samples.push_back(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.f);
    }
    return samples;
}

}  // namespace

// One clip as it sounds: an effect read whole, or a tune decoded as it plays.
struct Mixer::Voice {
    int id;
    const ClipData* clip;
    Samples effect;
    std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> tune{nullptr, [](OggVorbis_File* file) {
                                                                        ov_clear(file);
                                                                        delete file;
                                                                    }};
    std::size_t at = 0;
    double speed = 1;  // samples of the effect a sample played; 1 plays it as it is
    double fraction = 0;
    bool loop = false;
    const AudioSource* shooter = nullptr;

    float gain = 1;  // as its source asks
    bool paused = false;
    bool ending = false;
    bool done = false;
    float level = 0;  // what it plays at now, on its way to the level that it aims at
    float levelStep = 0;
    long stepsLeft = 0;

    float aim() const { return paused || ending ? 0 : gain; }

    // Moves the level to where it should be, in a straight line over that long.
    void glideTo(double seconds) {
        stepsLeft = std::max(1L, std::lround(seconds * sampleRate));
        levelStep = (aim() - level) / static_cast<float>(stepsLeft);
    }

    bool silent() const { return level == 0 && stepsLeft == 0; }

    // The next samples of the clip, fewer when one that does not loop runs out.
    std::size_t read(std::span<float> out) {
        std::size_t filled = 0;
        if (effect && speed != 1) {
            const std::vector<float>& clip = *effect;
            for (; filled < out.size() && at + 1 < clip.size(); ++filled) {
                out[filled] = clip[at] + static_cast<float>(fraction) * (clip[at + 1] - clip[at]);
                fraction += speed;
                at += static_cast<std::size_t>(fraction);
                fraction -= std::floor(fraction);
            }
            return filled;
        }
        if (effect) {
            while (filled < out.size() && !effect->empty()) {
                const std::size_t count = std::min(out.size() - filled, effect->size() - at);
                std::copy_n(effect->begin() + static_cast<std::ptrdiff_t>(at), count, out.begin() + filled);
                filled += count;
                at += count;
                if (at < effect->size()) continue;
                if (!loop) break;
                at = 0;
            }
            return filled;
        }
        for (bool wrapped = false; filled < out.size();) {
            float** channels = nullptr;
            const long count = ov_read_float(tune.get(), &channels, static_cast<int>(out.size() - filled), nullptr);
            if (count > 0) {
                std::copy_n(channels[0], count, out.begin() + filled);
                filled += static_cast<std::size_t>(count);
                wrapped = false;
            } else if (count == OV_HOLE) {
                continue;
            } else if (!loop || wrapped || ov_pcm_seek(tune.get(), 0) != 0) {
                break;
            } else {
                wrapped = true;  // so that a tune with nothing in it does not spin
            }
        }
        return filled;
    }

    void mixInto(std::span<float> out, std::span<float> scratch) {
        if (paused && silent()) return;
        const std::size_t count = read(scratch.first(out.size()));
        for (std::size_t i = 0; i < count; ++i) {
            if (stepsLeft > 0) level = --stepsLeft == 0 ? aim() : level + levelStep;
            out[i] += level * scratch[i];
        }
        done = count < out.size() || (ending && silent());
    }
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return log::info("Playing without sound: {}", SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &Mixer::fillDevice;
    wanted.userdata = this;
    // SDL turns the mono stream into whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void Mixer::fillDevice(void* mixer, unsigned char* stream, int bytes) {
    const std::span out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    auto& self = *static_cast<Mixer*>(mixer);
    const std::lock_guard lock(self.playing_);
    self.mixInto(out);
    for (float& sample : out) sample = std::clamp(sample * headroom, -1.f, 1.f);
}

void Mixer::mixInto(std::span<float> out, std::span<float> tunes) {
    std::vector<float> effects(out.size()), ownTunes(tunes.empty() ? out.size() : 0), scratch(out.size());
    if (tunes.empty()) tunes = ownTunes;
    std::ranges::fill(tunes, 0.f);
    for (const auto& voice : voices_) voice->mixInto(voice->clip->streamed ? tunes : effects, scratch);
    std::erase_if(voices_, [](const auto& voice) { return voice->done; });

    // The effects together are held down where they would stand out over the tune: a cascade of them, or an end
    // bonus, then sounds about as loud as one effect would.
    const float follow = 1 - std::exp(-1.f / (effectsLevelling.seconds * sampleRate));
    const float ceiling = effectsLevelling.ceiling * effectsLevelling.ceiling;
    for (std::size_t i = 0; i < out.size(); ++i) {
        effectsPower_ += follow * (effects[i] * effects[i] - effectsPower_);
        const float over = std::max(1.f, effectsPower_ / ceiling);
        out[i] = tunes[i] + effects[i] * std::pow(over, -0.5f * (1 - 1 / effectsLevelling.ratio));
    }
}

Mixer::Voice* Mixer::voiceOf(int voice) {
    const auto found = std::ranges::find(voices_, voice, [](const auto& each) { return each->id; });
    return voice == 0 || found == voices_.end() ? nullptr : found->get();
}

int Mixer::play(const ClipData& clip, float gain, bool loop) {
    if (gain > 0 && started_.size() < mostNotedClips) started_.push_back({&clip, gain, loop, gameTime()});
    const int id = ++lastVoice_;
    if (!mixing()) return id;

    auto voice = std::make_unique<Voice>();
    voice->id = id;
    voice->clip = &clip;
    voice->loop = loop;
    voice->gain = gain;
    if (clip.streamed) {
        auto* file = new OggVorbis_File;
        if (ov_fopen(clip.file.c_str(), file) != 0) {
            delete file;
            log::warn("The sound {} cannot be played", clip.name);
            return id;
        }
        voice->tune.reset(file);
    } else {
        Samples& effect = effects_[&clip];
        if (!effect) effect = std::make_shared<const std::vector<float>>(readWav(clip.file));
        voice->effect = effect;
    }

    const std::lock_guard lock(playing_);
    if (clip.streamed) {
        // Only one tune at a time: the one before gives way, and if one is still heard this one comes in as it goes.
        bool handOver = false;
        for (const auto& other : voices_) {
            if (!other->clip->streamed) continue;
            handOver = handOver || !other->silent();
            if (!other->ending) {
                other->ending = true;
                other->glideTo(crossfade);
            }
        }
        voice->glideTo(handOver ? crossfade : glide);
    } else {
        if (!loop) {
            Run& run = runs_.try_emplace(&clip, Run{.lastStart = -HUGE_VAL}).first->second;
            const double since = gameTime() - run.lastStart;
            const bool doubled = since < leastTimeBetweenRepeats &&
                                 std::ranges::any_of(voices_, [&](const auto& other) { return other->clip == &clip; });
            if (doubled) return id;
            run.lastStart = gameTime();
            run.lately = 1 + run.lately * std::exp(-since / runSpan);
            if (run.lately > 1.05) {
                std::uniform_real_distribution<float> share(-1, 1);
                voice->speed = 1 + runPitch * share(random_);
                voice->gain *= (1 - runSofter * (share(random_) + 1) / 2) / std::sqrt(static_cast<float>(run.lately));
            }
        }
        if (voices_.size() >= mostVoices) return id;
        // An effect fades in and out in its file. A loop does not, so that its seam is not heard: it starts softly.
        if (loop)
            voice->glideTo(glide);
        else
            voice->level = voice->gain;
    }
    voices_.push_back(std::move(voice));
    return id;
}

void Mixer::playShot(const ClipData& clip, float gain, const AudioSource& source) {
    const int id = play(clip, gain, false);
    const std::lock_guard lock(playing_);
    if (Voice* voice = voiceOf(id)) voice->shooter = &source;
}

void Mixer::stopShots(const AudioSource& source) {
    const std::lock_guard lock(playing_);
    for (const auto& voice : voices_) {
        if (voice->shooter != &source || voice->ending) continue;
        voice->ending = true;
        voice->glideTo(glide);
    }
}

void Mixer::stop(int id) {
    const std::lock_guard lock(playing_);
    Voice* voice = voiceOf(id);
    if (!voice || voice->ending) return;
    voice->ending = true;
    voice->glideTo(voice->clip->streamed ? crossfade : glide);
}

void Mixer::setPaused(int id, bool paused) {
    const std::lock_guard lock(playing_);
    if (Voice* voice = voiceOf(id)) {
        voice->paused = paused;
        // A tune that pauses, as a level's does for the fanfare of its win, fades as it would if it stopped.
        voice->glideTo(voice->clip->streamed ? crossfade : glide);
    }
}

void Mixer::setGain(int id, float gain) {
    const std::lock_guard lock(playing_);
    if (Voice* voice = voiceOf(id)) {
        voice->gain = gain;
        voice->glideTo(glide);
    }
}

void Mixer::startRecording() {
    recording_ = true;
}

void Mixer::advanceRecording(double seconds) {
    if (!recording_) return;
    recorded_ += seconds;
    const auto end = static_cast<std::size_t>(std::lround(recorded_ * sampleRate));
    const std::size_t start = tape_.everything.size();
    if (end <= start) return;
    tape_.everything.resize(end);
    tape_.tunes.resize(end);
    const std::lock_guard lock(playing_);
    mixInto(std::span(tape_.everything).subspan(start), std::span(tape_.tunes).subspan(start));
}

Recording Mixer::takeRecording() {
    recorded_ = 0;
    return std::exchange(tape_, {});
}

std::vector<std::string> Mixer::takeStarted() {
    std::vector<std::string> names;
    for (const StartedClip& clip : takeStartedClips()) names.push_back(clip.name);
    return names;
}

std::vector<StartedClip> Mixer::takeStartedClips() {
    std::vector<StartedClip> clips;
    for (const auto& [clip, gain, loop, at] : started_) clips.push_back({clip->name, gain, loop, at});
    started_.clear();
    return clips;
}

}  // namespace tarnwick
