#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

class AudioPlayer;

// An "on" button is shown while its sound is on, and turns it off.
enum class soundButtonType { FX_ON, FX_OFF, MUSIC_ON, MUSIC_OFF };

// Runs a level's optional sound and music buttons, which switch that level's player and not the settings.
class FXToggle : public Component {
public:
    Ref<Object> FxOn, FxOff, MusicOn, MusicOff;
    Ref<AudioPlayer> ap;
    bool isScriptBroken = false;

    void slaveClick(soundButtonType IamA);
    void initMe();
    void setDefaultOptions();

private:
    void onCreate() override { initMe(); }
};

// One of the four buttons.
class FXTracker : public Component {
public:
    soundButtonType IamA = soundButtonType::FX_ON;
    Ref<FXToggle> myMaster;
    bool isScriptBroken = false;

private:
    void onCreate() override;
    void onPointerTap() override;
};

}  // namespace tarnwick
