/*
 * Drives the sound classes on a bare Stage and checks which clips started, which sources play and
 * what the preferences hold. RPlayer is called through static functions that act on the one player
 * in obj, while the three managers are reached through Instance(). Stage::sounds() hands over the
 * clips started since it was last called, so some tests call it once just to drop the opening
 * music. Effects can start with a delay, which is why a short wait usually comes before the list
 * is read.
 */
#include <gmock/gmock.h>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/sound_managers.h"
#include "scenes/sound_switches.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void withPlayer(Object& root) {
    addSoundPlayer(root, "music/map");
}

// Clip 0 of these sources is the popup, the critter, the monkey and the click, in the order of the
// calls.
void playEveryKindOfEffect() {
    RPlayer::PlayClip(0);
    RPlayer::PlaySource3Clip(0);
    RPlayer::PlaySource4Clip(0);
    RPlayer::PlaySource5Clip(0);
}

TEST(SoundPlayer, ANewPlayerHasMusicAndEffects) {
    Stage stage(withPlayer);
    stage.step();
    playEveryKindOfEffect();
    stage.wait(0.1f);
    EXPECT_THAT(stage.sounds(),
                ElementsAre("music/map", "effects/popup", "effects/critter", "effects/monkey", "effects/click"));
    // Nothing was stored beforehand, so the player itself has written 1 under both keys.
    EXPECT_EQ(prefs().getInt("mkey"), 1);
    EXPECT_EQ(prefs().getInt("skey"), 1);
}

TEST(SoundPlayer, AnyStoredValueButOneIsOffUntilSwitchedOn) {
    Stage stage([](Object& root) {
        // Stored before the player is added, so that it finds them when it starts. Both 0 and 2
        // must count as off.
        prefs().setInt("mkey", 0);
        prefs().setInt("skey", 2);
        withPlayer(root);
    });
    stage.step();
    playEveryKindOfEffect();
    stage.wait(0.1f);
    EXPECT_THAT(stage.sounds(), IsEmpty());
    // Reading an unusual value leaves it as it was; only switching on replaces it.
    EXPECT_EQ(prefs().getInt("skey"), 2);

    RPlayer::EnableMusic();
    RPlayer::EnableSounds();
    RPlayer::PlayClip(0);
    EXPECT_THAT(stage.sounds(), ElementsAre("music/map", "effects/popup"));
    EXPECT_TRUE(RPlayer::obj->MUSICSOURCE->loop);
}

TEST(SoundPlayer, SwitchingOffCutsWhatIsPlaying) {
    Stage stage(withPlayer);
    stage.step();
    RPlayer::PlaySource3Clip(1, RPlayer::usualDelay, true);
    stage.wait(10);
    // Had the clip ended by itself within the ten seconds, its silence after DisableSounds would
    // prove nothing.
    ASSERT_TRUE(RPlayer::obj->SOURCE3->isPlaying());
    RPlayer::DisableSounds();
    EXPECT_FALSE(RPlayer::obj->SOURCE3->isPlaying());
    // Effects and music have separate switches, so the music must outlive the first one.
    EXPECT_TRUE(RPlayer::obj->MUSICSOURCE->isPlaying());
    RPlayer::DisableMusic();
    EXPECT_FALSE(RPlayer::obj->MUSICSOURCE->isPlaying());
}

TEST(SoundPlayer, ACharactersSoundIsNeverCutShortButAClickIs) {
    Stage stage(withPlayer);
    stage.step();
    // Drops the start of the music, leaving only the effects below in the list.
    stage.sounds();
    // In the second round the monkey is still sounding, so source 4 ignores its clip 1, while
    // source 5 gives up the click for the hint. Five seconds later source 4 is free and the same
    // clip 1 is heard as the critter.
    for (const int index : {0, 1}) {
        RPlayer::PlaySource4Clip(index);
        RPlayer::PlaySource5Clip(index);
    }
    stage.wait(5);
    RPlayer::PlaySource4Clip(1);
    stage.wait(0.1f);
    EXPECT_THAT(stage.sounds(), ElementsAre("effects/monkey", "effects/hint", "effects/critter"));
}

TEST(SoundPlayer, AMissingClipOrPlayerChangesNothing) {
    Stage stage(withPlayer);
    stage.step();
    stage.sounds();
    // The indices tried are one before the first clip and one past the last. The 0.2 passed along
    // with the bad index must not stay behind as the source's volume.
    RPlayer::PlayClip(-1, 0.2f);
    RPlayer::PlaySource5Clip(static_cast<int>(RPlayer::obj->source5clips.size()));
    EXPECT_EQ(RPlayer::obj->SOUNDSOURCE->volume(), 1);
    RPlayer::obj->object().destroy();
    // The step lets the destruction finish, so the static calls that follow run without a player.
    stage.step();
    playEveryKindOfEffect();
    RPlayer::EnableMusic();
    stage.wait(0.1f);
    EXPECT_THAT(stage.sounds(), IsEmpty());
}

TEST(SoundManagers, ThePoolGrowsOnlyWhileAllItsSourcesAreBusy) {
    Stage stage;
    stage.step();
    SoundManager& manager = SoundManager::Instance();
    manager.Clips = {AudioClip("effects/click")};
    manager.PlayAudioClip(0);
    manager.SetVolume(50);
    // The first source is still busy, so this call adds a second. Index 1 lies past the single
    // clip and plays nothing. After two seconds both sources are idle and the last call takes the
    // first again, which makes three sounds from two sources.
    manager.PlayAudioClip(0);
    manager.PlayAudioClip(1);
    stage.wait(2);
    manager.PlayAudioClip(0);

    EXPECT_EQ(stage.sounds().size(), 3u);
    ASSERT_EQ(manager.AudioSources.size(), 2u);
    EXPECT_TRUE(manager.AudioSources[0]->isPlayingClip);
    // SetVolume(50) reached the one source that existed then; the source made later has 0.6.
    EXPECT_EQ(manager.AudioSources[0]->source().volume(), 0.5f);
    EXPECT_EQ(manager.AudioSources[1]->source().volume(), 0.6f);
    EXPECT_EQ(manager.AudioSources[1]->object().name, "AudioSource2");
    manager.IsMute(true);
    // Unlike the volume, muting carries over to a source created afterwards.
    EXPECT_TRUE(manager.CreateAudioSource().source().muted());
}

TEST(SoundManagers, APausedLoopGoesOnBeforeANewOneIsTaken) {
    Stage stage;
    stage.step();
    LoopSoundManager& loop = LoopSoundManager::Instance();
    const AudioSource& source = *loop.object().get<AudioSource>();
    loop.Playclip(AudioClip("effects/sigh"));
    loop.Pause();
    EXPECT_FALSE(source.isPlaying());
    // A paused clip comes first: this call resumes the sigh and drops the birdsong it was given.
    // The next call finds nothing paused and changes the clip.
    loop.Playclip(AudioClip("effects/birdsong"));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip.name(), "effects/sigh");
    loop.Playclip(AudioClip("effects/birdsong"));
    EXPECT_EQ(source.clip.name(), "effects/birdsong");
}

TEST(SoundManagers, OnlyTheBackgroundLoopOutlastsItsScene) {
    Stage stage;
    stage.step();
    // Held as Refs because a Ref tests false once its object is gone, where a plain reference
    // would dangle.
    const Ref<LoopSoundManager> loop = LoopSoundManager::Instance();
    const Ref<BGSoundManager> background = BGSoundManager::Instance();
    background->PlayAudioClip(AudioClip("effects/birdsong"));
    loadScene(0);
    stage.wait(30);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(background->object().get<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace tarnwick
