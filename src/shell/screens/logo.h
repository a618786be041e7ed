#pragma once

#include "online/game_configs.h"
#include "platform/audio/audio_source.h"

namespace tarnwick {

// The maker's logo: the mascot moonwalks in, the logo drops beside it, and the loading screen follows. Its object
// also has the mascot's Animator and an AudioSource.
class VexloLogoAnim : public Component {
public:
    static inline bool& isSkipLeelbtn = gameConfigs::skipSwitch;  // As the configuration says.

    Ref<Object> VexloBox, Shadow;
    AudioClip Logo_sd;

    // Raised by the last frame of the mascot's walk.
    void MoonWalkEnded();

private:
    void onStart() override;
    void showGameConfig();
};

}  // namespace tarnwick
