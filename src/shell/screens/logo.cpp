/*
 * Plays the logo scene in two halves: onStart sets off the sound and the shadow, and
 * MoonWalkEnded, called from outside, drops the box and moves on to the loading scene.
 */
#include "shell/screens/logo.h"

#include "platform/scene/scene.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

constexpr float shadowRestX = 0.04245925f;
constexpr float boxRestY = -3.96f;

}  // namespace

void VexloLogoAnim::onStart() {
    // The saved setting has to be loaded before the check below reads it.
    SETTINGUTILS::GetSaved_MusicStatus();
    if (SETTINGUTILS::music) object().get<AudioSource>()->playOneShot(Logo_sd);
    VexloBox->setActive(false);
    tween::moveTo(*Shadow, {.x = shadowRestX}, 7).delay(0.65f);
}

void VexloLogoAnim::MoonWalkEnded() {
    object().get<Animator>()->setInteger("PobbinCount", 0);
    VexloBox->setActive(true);
    tween::moveTo(*VexloBox, {.y = boxRestY}, 0.5f).ease(Ease::OutBounce);
    // Leaves half a second of rest after the box has landed.
    after(1, &VexloLogoAnim::showGameConfig);
}

void VexloLogoAnim::showGameConfig() {
    loadSceneAsync(sceneName::loading);
}

}  // namespace tarnwick
