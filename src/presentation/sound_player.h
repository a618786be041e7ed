#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

namespace tarnwick {

// The player's two sound switches (true is on) and their stored copies. A switch that was never stored is on.
struct SETTINGUTILS {
    static inline bool& music = perRun(false);
    static inline bool& sound = perRun(false);
    static inline const std::string musicKEY = "mkey";
    static inline const std::string soundKEY = "skey";
    // What the event bus hears when the sound switch is stored.
    static inline const std::string soundSwitchedEvent = "SoundSwitched";

    static void GetSaved_SoundStatus();
    static void GetSaved_MusicStatus();
    static void saveSoundKey();
    static void saveMusicKey();
};

// A scene's music and its four sources of effects, each with a list of clips (assets/sound/README.md has the
// indexes). The operations are static: they reach the loaded scene's player, and do nothing when there is none.
class RPlayer : public Component {
public:
    // Delays are counted in samples, 44,100 to the second.
    static constexpr unsigned usualDelay = 1000;

    static inline Ref<RPlayer> obj;

    Ref<AudioSource> MUSICSOURCE, SOUNDSOURCE, SOURCE3, SOURCE4, SOURCE5;
    AudioClip bg_music_clip;
    std::vector<AudioClip> soundclips, source3clips, source4clips, source5clips;
    bool ismutemusic = false;
    bool ismutesound = false;
    bool PlayMusicDefault = true;
    bool PlayMusicLoop = true;

    static void PlayClip(int clipindex, float vol = 1);
    static void PlaySource3Clip(int clipindex, unsigned delayy = usualDelay, bool sloop = false);
    // Refused while the source still plays, so that a character's sound is never cut short by the next.
    static void PlaySource4Clip(int clipindex, unsigned delayy = usualDelay, bool sloop = false);
    static void PlaySource5Clip(int clipindex, unsigned delayy = usualDelay);
    static void playButtonClick() { PlaySource5Clip(0); }
    // In seconds; 0 when there is no such clip.
    static float Source5ClipLength(int clipindex);

    static void PlayBgM(bool sloop);
    static void StopBgM();

    static void EnableSounds() { switchSounds(true); }
    static void DisableSounds() { switchSounds(false); }
    static void EnableMusic() { switchMusic(true); }
    static void DisableMusic() { switchMusic(false); }

private:
    void onCreate() override;
    static void switchSounds(bool on);
    static void switchMusic(bool on);
    // Puts the clip on the source, unless there is no such clip or effects are off.
    bool load(AudioSource& source, const std::vector<AudioClip>& clips, int index) const;
};

}  // namespace tarnwick
