/*
 * Checks when a running level makes a sound and when it stays silent. Effects are counted by name
 * in what level.sounds() returns, which covers only the time since the last call, while music is
 * checked on the bgmPlayer source itself. Two switches matter, the level's own AudioPlayer and the
 * player's SETTINGUTILS, and the tests turn them separately.
 */
#include <gmock/gmock.h>

#include "presentation/sound_player.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/engine/sound/sound_buttons.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/ui/widgets.h"
#include "support/level.h"

namespace tarnwick {
namespace {

TEST(LevelSound, ASlotRestsBetweenPlaysAndObeysBothSwitches) {
    Level level{"r r g r"};
    AudioPlayer& player = *level.gm().audioScript;
    const auto timesHeard = [&] {
        // The wait lets the slot recover from the previous round, so of three plays in a row just
        // the first is heard.
        level.wait(0.15f);
        for (int i = 0; i < 3; ++i) player.DropSoundFx.play();
        return std::ranges::count(level.sounds(), "effects/drop");
    };
    EXPECT_EQ(timesHeard(), 1);
    EXPECT_EQ(timesHeard(), 1);
    player.toggleFX();
    EXPECT_EQ(timesHeard(), 0);
    player.toggleFX();
    SETTINGUTILS::sound = false;
    EXPECT_EQ(timesHeard(), 0);
    // A play that was refused must not put the slot to rest.
    EXPECT_TRUE(player.DropSoundFx.canPlay);
}

TEST(LevelSound, ATouchedPieceIsHeardWithTheSoundSwitchWhateverTheMusic) {
    Level level{"r r g r"};
    for (const bool sound : {true, false}) {
        for (const bool music : {true, false}) {
            SETTINGUTILS::sound = sound;
            SETTINGUTILS::music = music;
            // Drops whatever was heard before the tap.
            level.sounds();
            level.tapCell({0, 0});
            level.wait(0.15f);
            EXPECT_EQ(std::ranges::count(level.sounds(), "effects/pick"), sound ? 1 : 0) << sound << music;
        }
    }
}

TEST(LevelSound, MusicComesBackUntilTheLevelIsOver) {
    Level level{"r r g r"};
    AudioSource& music = *level.gm().audioScript->bgmPlayer;
    EXPECT_TRUE(music.isPlaying());
    // The round that goes on comes first, as it leaves the music playing for the second round to
    // stop.
    for (const bool over : {false, true}) {
        level.referee().isGameOver = over;
        music.stop();
        level.wait(2.1f);
        EXPECT_EQ(music.isPlaying(), !over);
    }
}

TEST(LevelSound, TheOptionalButtonsSwitchTheLevelsPlayerOnly) {
    Level level{"r r g r"};
    instantiate({"Sound Buttons", [](Object& buttons) {
                     buttons.add<FXToggle>();
                     int type = 0;
                     for (const char* name : {"FX Button on", "FX Button off", "Music Button on", "Music Button off"}) {
                         // Integer division puts types 0 and 1 at x 0 and types 2 and 3 at x 80,
                         // so the two faces of a switch share one place.
                         Object& button = ui::iconFace(buttons, name, "icons/sound", {80.f * (type / 2), 0, -40});
                         button.add<FXTracker>().IamA = static_cast<soundButtonType>(type++);
                     }
                 }});
    const AudioPlayer& player = *level.gm().audioScript;
    for (const bool on : {false, true}) {
        // The face that shows the present state is the one to tap, so switching off goes through
        // the "on" button.
        level.tap(on ? "FX Button off" : "FX Button on");
        level.tap(on ? "Music Button off" : "Music Button on");
        level.wait(2.1f);
        EXPECT_EQ(player.enableSoundFX, on);
        EXPECT_EQ(player.bgmPlayer->isPlaying(), on);
        EXPECT_TRUE(SETTINGUTILS::sound && SETTINGUTILS::music);
    }
}

}  // namespace
}  // namespace tarnwick
