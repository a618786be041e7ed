#pragma once

#include <vector>

#include "platform/audio/audio_source.h"

namespace tarnwick {

// The sounds of the board, each in a named slot, and the level's music.
class AudioPlayer : public Component {
public:
    // A slot. It rests for a moment after playing, so that a cascade does not stack one sound on itself.
    class customAudio {
    public:
        customAudio(AudioPlayer* owner) : owner_(owner) {}

        AudioClip audioClip;
        bool canPlay = true;

        void play(float vol = 1);

    private:
        AudioPlayer* owner_;
    };

    Ref<AudioSource> player;
    Ref<AudioSource> bgmPlayer;
    bool enableMusic = true;
    bool enableSoundFX = true;
    std::vector<AudioClip> bgm;

    customAudio switchSoundFx{this}, switchDropSoundFx{this}, badMoveSoundFx{this}, DropSoundFx{this};
    customAudio matchSoundFx{this}, specialMatchSoundFx{this}, matchFiveSoundFx{this}, matchSixSoundFx{this};
    customAudio arrowSoundFx{this}, bombSoundFx{this}, convertingSpecialFx{this};
    customAudio rockPanelHitFx{this}, lockedPanelHitFx{this}, icePanelHitFx{this}, shadedPanelHitFx{this};
    customAudio treasureCollectedFx{this}, treasureLostFx{this}, gameOverSoundFx{this};
    customAudio comboLowFx{this}, comboMidFx{this}, comboHighFx{this};

    void loadBGM();
    void toggleBGM();
    void toggleFX() { enableSoundFX = !enableSoundFX; }

private:
    void onCreate() override;
    void keepMusicGoing();
};

}  // namespace tarnwick
