/*
 * Unfolds the side panel on one page at a time and folds it again. Every page goes through open(),
 * which holds the map, tints it and slides the panel in, and AfterAnim undoes this. The more-games
 * page comes half a second late, and until then its pending task stands for it.
 */
#include "shell/map/settings_panel.h"

#include "level/tutorial/help_manager.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/screen_adaptation.h"
#include "presentation/sound_player.h"
#include "progress/store_manager.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"

namespace tarnwick {

void SettingPageAnim::onCreate() {
    // TargetBoard::obj must be set by now, since the stored switches are applied through it.
    TargetBoard::obj->setSounds();
    TargetBoard::obj->SetHintAndNotification();
    obj = this;
    HideAll();
    HelpManager::HelpHiddenEvent.subscribe(*this, [this](float slideTime) {
        // The event can also come in other scenes, where nothing is done. The wait keeps the
        // help's camera on while the help slides away.
        if (loadedSceneName() == sceneName::map) after(slideTime, &SettingPageAnim::HideHelp);
    });
}

void SettingPageAnim::onStart() {
    slideTo(foldedX);
    showFreeCoinsBadge();
}

void SettingPageAnim::showFreeCoinsBadge() {
    if (FreeCoinsImg) FreeCoinsImg->setActive(prefs().getInt(StoreManager::FBLOGIN_FIRSTTIME) == 0);
}

void SettingPageAnim::slideTo(float x) {
    tween::moveTo(object(), {.x = UIResolutionSet::newPosX(x)}, 0.5f);
}

void SettingPageAnim::HideAll() {
    // Without this, a panel folded within the half second would still get its more-games page.
    showingGames_.cancel();
    for (const Ref<Object>& page : {AboutPage, SettingPage, MoreGamePage, MgCamera, HelpCam})
        if (page) page->setActive(false);
}

void SettingPageAnim::open() {
    modal_.open();
    TargetBoard::obj->showTint(TargetBoard::tintUnderSettings, 1);
    Setting_Btn->setActive(false);
    // Must come before the caller shows its own page, which it would hide again.
    HideAll();
    slideTo(0);
}

void SettingPageAnim::ShowSettingPage() {
    open();
    SettingPage->setActive(true);
    showFreeCoinsBadge();
}

void SettingPageAnim::ShowAboutPage() {
    open();
    AboutPage->setActive(true);
}

void SettingPageAnim::ShowMgPage() {
    open();
    // As long as the slide in slideTo, so the list appears when the panel has arrived.
    showingGames_ = after(0.5f, &SettingPageAnim::showmg);
}

void SettingPageAnim::showmg() {
    MoreGamePage->setActive(true);
    if (MgCamera) MgCamera->setActive(true);
}

bool SettingPageAnim::backKey() {
    if (pressButtonIn(object(), "About_Close") || pressButtonIn(object(), "Setting_Close")) return true;
    // The more-games page, and its close button, have yet to come: the key folds the panel as that button would.
    if (!showingGames_.pending()) return false;
    RPlayer::playButtonClick();
    LController::obj->ShowPieces();
    HideMgPage();
    return true;
}

void SettingPageAnim::AfterAnim() {
    Setting_Btn->setActive(true);
    TargetBoard::obj->HideBlackImage();
    modal_.close();
    slideTo(foldedX);
    HideAll();
}

void SettingPageAnim::ShowHelp() {
    // Comes before the camera is turned on, because folding runs HideAll, which turns that camera
    // off.
    HideSettingPage();
    if (HelpCam) HelpCam->setActive(true);
    HelpManager::Instance()->StartHelp("1#2#7#3#8#11#4#9#5#12#13#6#10#14#15#16", true);
}

}  // namespace tarnwick
