/*
 * Keeps a level's sound and music buttons in step with its audio player. The scene lookups come
 * first; a missing player or button is logged once and makes the later calls do nothing. A tap
 * goes from the tapped button's tracker to the shared toggle, which changes the player and swaps
 * the visible button of that pair.
 */
#include "rules/engine/sound/sound_buttons.h"

#include "platform/log.h"
#include "platform/scene/scene.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

void showPair(Object& onButton, Object& offButton, bool on) {
    onButton.setActive(on);
    offButton.setActive(!on);
}

}  // namespace

void FXToggle::initMe() {
    if (const Object* engine = findObject("GameManagerPanel")) ap = engine->get<AudioPlayer>();
    FxOn = sceneRoot().find("FX Button on");
    FxOff = sceneRoot().find("FX Button off");
    MusicOn = sceneRoot().find("Music Button on");
    MusicOff = sceneRoot().find("Music Button off");
    isScriptBroken = !(ap && FxOn && FxOff && MusicOn && MusicOff);
    if (isScriptBroken) log::debug("The sound buttons lack their player or one of the four buttons");
    setDefaultOptions();
}

void FXToggle::setDefaultOptions() {
    if (isScriptBroken) return;
    showPair(*FxOn, *FxOff, ap->enableSoundFX);
    const bool hasMusic = !ap->bgm.empty();
    // Without background music both music buttons are hidden, since there is nothing to switch.
    MusicOn->setActive(hasMusic && ap->enableMusic);
    MusicOff->setActive(hasMusic && !ap->enableMusic);
}

void FXToggle::slaveClick(soundButtonType IamA) {
    using enum soundButtonType;
    if (isScriptBroken) return;
    if (IamA == FX_ON || IamA == FX_OFF) {
        // The type names the button tapped, which stands for the state being left: FX_OFF sets
        // enableSoundFX to true.
        ap->enableSoundFX = IamA == FX_OFF;
        showPair(*FxOn, *FxOff, ap->enableSoundFX);
    } else {
        // The pair follows the tapped button, as toggleBGM is given no target state.
        showPair(*MusicOn, *MusicOff, IamA == MUSIC_OFF);
        ap->toggleBGM();
    }
}

void FXTracker::onCreate() {
    if (const Object* buttons = findObject("Sound Buttons")) myMaster = buttons->get<FXToggle>();
    isScriptBroken = !myMaster;
    if (isScriptBroken) log::debug("{} has no \"Sound Buttons\" to report to", object().name);
}

void FXTracker::onPointerTap() {
    if (!isScriptBroken) myMaster->slaveClick(IamA);
}

}  // namespace tarnwick
