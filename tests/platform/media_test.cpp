#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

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

TEST(Sound, AOneShotOutlastsStopButNotTheMutingOrHidingOfItsSource) {
    ::setenv("SDL_AUDIODRIVER", "dummy", true);
    Stage stage;
    stage.runtime().mixer.openDevice();
    auto& source = sceneRoot().addChild("source").add<AudioSource>();
    // A paused channel counts as playing, so nothing here depends on the length of the clip.
    const auto shoot = [&] {
        source.playOneShot(AudioClip("effects/logo"));
        Mix_Pause(-1);
    };

    shoot();
    source.stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source.setMuted(true);
    EXPECT_EQ(Mix_Playing(-1), 0);

    source.setMuted(false);
    stage.step();
    shoot();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source.object().setActive(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace tarnwick
