/*
 * Shows and hides the about page, keeping its modal entry, its active state and the black backdrop
 * in step, and moves a scrolling object each frame from the keys and the drag.
 */
#include "shell/screens/about_page.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "presentation/sound_player.h"
#include "shell/map/level_map.h"
#include "shell/map/settings_panel.h"
#include "shell/map/target_board.h"

namespace tarnwick {

void AboutPage::ShowAboutPage() {
    modal_.open();
    if (TargetBoard::obj) TargetBoard::obj->ShowBlackImage();
    object().setActive(true);
    RPlayer::PlayClip(0, 1);
}

void AboutPage::HideAboutPage() {
    modal_.close();
    object().setActive(false);
    if (TargetBoard::obj) TargetBoard::obj->HideBlackImage();
    // The page is one of the settings panel's, whose button comes back only when the panel is folded.
    if (SettingPageAnim::obj) SettingPageAnim::obj->HideAboutPage();
}

void Pivra::onUpdate() {
    constexpr float keySpeed = 10;
    const Pointer& pointer = input::pointer();
    // The frame of the press itself is left out, so a drag counts from the next frame on. At a
    // speed of 0.05, 20 pixels move the object one unit.
    const float dragged = pointer.held && !pointer.pressed ? pointer.delta.y * speed : 0;
    const float y = std::clamp(object().position().y, lowestY, highestY);
    object().setY(y + input::verticalAxis() * keySpeed * deltaTime() + dragged);
}

}  // namespace tarnwick
