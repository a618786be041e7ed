#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "platform/audio/audio_source.h"
#include "platform/host/runtime.h"
#include "platform/render/draw_list.h"
#include "platform/render/particles.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;

std::string frameHeader(int width) {
    return "\xff\xc0\0\x0b\x08\0\x08"s + static_cast<char>(width >> 8) + static_cast<char>(width) + "\x01\x01\x11\0"s;
}

// What follows the first two bytes of a plain grey JPEG file, eight pixels high.
std::string greyJpeg(int width) {
    const std::string quantisation = "\xff\xdb\0\x43\0"s + std::string(64, '\x01');
    const auto oneCode = [](char table) { return "\xff\xc4\0\x14"s + table + '\x01' + std::string(16, '\0'); };
    const std::string scan = "\xff\xda\0\x08\x01\x01\0\0\x3f\0"s + std::string(width / 8, '\0');
    return quantisation + frameHeader(width) + oneCode('\0') + oneCode('\x10') + scan + "\xff\xd9";
}

TEST(Pictures, AnOversizedOneIsRefusedEvenBehindADecoyHeader) {
    const std::string start = "\xff\xd8";
    EXPECT_EQ(Sprite::decode(start + greyJpeg(64)).value().size(), Vec2(64, 8));
    EXPECT_FALSE(Sprite::decode(start + greyJpeg(5000)));

    // Marker ffd0 has no length. Whoever reads the next marker, ffdb, as one lands on the decoy.
    std::string disguised = start + "\xff\xd0" + greyJpeg(5000);
    disguised.resize(4 + 0xffdb);
    EXPECT_FALSE(Sprite::decode(disguised + frameHeader(64)));
}

TEST(Particles, StillDieAfterDaysOfLooping) {
    Stage stage;
    auto& spray = sceneRoot().addChild("spray").add<ParticleSystem>(
        Emission{.sprites = {Sprite::solid()}, .rate = 10, .loop = true, .lifetime = {1}});
    spray.emitting = false;
    setTimeScale(30 * 24 * 3600 * stepsPerSecond);
    stage.step();
    setTimeScale(1);
    spray.emitting = true;
    stage.wait(5);

    DrawList list;
    list.collect(*Camera::main());
    EXPECT_NEAR(list.items().size(), 10, 1);
}

// The loudest sample of what the mixer played over the next tenth of a second, its first glides left aside.
float loudestOver(Mixer& mixer) {
    mixer.takeRecording();
    mixer.advanceRecording(0.1);
    const std::vector<float> played = mixer.takeRecording().everything;
    return std::ranges::max(played | std::views::drop(played.size() / 2) |
                            std::views::transform([](float sample) { return std::abs(sample); }));
}

TEST(Sound, AOneShotOutlastsStopButNotTheMutingOrHidingOfItsSource) {
    Stage stage;
    Mixer& mixer = stage.runtime().mixer;
    mixer.startRecording();
    auto& source = sceneRoot().addChild("source").add<AudioSource>();
    const auto shoot = [&] {
        source.playOneShot(AudioClip("effects/victory"));
        stage.step();
    };

    shoot();
    source.stop();
    EXPECT_GT(loudestOver(mixer), 0.01f);
    source.setMuted(true);
    EXPECT_EQ(loudestOver(mixer), 0);

    source.setMuted(false);
    shoot();
    EXPECT_GT(loudestOver(mixer), 0.01f);
    source.object().setActive(false);
    EXPECT_EQ(loudestOver(mixer), 0);
}

// A tune that stops, or gives way to the next, or pauses, as a level's does for the fanfare of its win, fades out over
// the crossfade instead of cutting off with a click.
TEST(Sound, ATuneFadesOutOverTheCrossfade) {
    for (const bool pausing : {false, true}) {
        Stage stage;
        Mixer& mixer = stage.runtime().mixer;
        mixer.startRecording();
        auto& source = sceneRoot().addChild("source").add<AudioSource>();
        source.clip = AudioClip("music/map");
        source.play();
        mixer.advanceRecording(1);
        if (pausing)
            source.pause();
        else
            source.stop();
        mixer.takeRecording();

        mixer.advanceRecording(Mixer::crossfade);
        const std::vector<float> fading = mixer.takeRecording().tunes;
        const auto loudest = [](std::span<const float> samples) {
            return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
        };
        const std::size_t quarter = fading.size() / 4;
        EXPECT_GT(loudest(std::span(fading).subspan(quarter, quarter)), 0.05f) << (pausing ? "paused" : "stopped");
        EXPECT_LT(loudest(std::span(fading).last(quarter)), loudest(std::span(fading).first(quarter)) / 2);
        mixer.advanceRecording(0.1);
        EXPECT_EQ(loudest(mixer.takeRecording().tunes), 0);
    }
}

// A run of one effect, as pieces land one after another, is heard about as loud as one of them each half second.
TEST(Sound, ARunOfOneEffectIsHeardAsLoudAsASparseOne) {
    Stage stage;
    Mixer& mixer = stage.runtime().mixer;
    mixer.startRecording();
    auto& source = sceneRoot().addChild("source").add<AudioSource>();
    const auto power = [&](float every) {
        mixer.takeRecording();
        for (float time = 0; time < 4; time += every) {
            source.playOneShot(AudioClip("effects/tick"));
            stage.wait(every);
        }
        double sum = 0;
        for (float sample : mixer.takeRecording().everything) sum += sample * sample;
        return 10 * std::log10(sum);
    };
    const double sparse = power(0.5f);
    EXPECT_NEAR(power(0.06f), sparse, 3);
}

}  // namespace
}  // namespace tarnwick
