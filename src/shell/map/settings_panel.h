#pragma once

#include "platform/scene/component.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// The map's side panel. Folded, only its button is on screen; open, it shows the settings, the about page or the
// more-games page.
class SettingPageAnim : public Component {
public:
    static constexpr float foldedX = 5.93f;

    static inline Ref<SettingPageAnim> obj;

    Ref<Object> Setting_Btn;
    Ref<Object> SettingPage, AboutPage, MoreGamePage;
    Ref<Object> FreeCoinsImg;
    Ref<Object> MgCamera, HelpCam;  // What draws the more-games list and the help pages.

    void ShowSettingPage();
    void HideSettingPage() { AfterAnim(); }
    void ShowAboutPage();
    void HideAboutPage() { AfterAnim(); }
    void ShowMgPage();
    void HideMgPage() { AfterAnim(); }
    // Runs through all the help pages.
    void ShowHelp();
    // Only the help's own camera: the settings page may have been opened again while the help came in.
    void HideHelp() {
        if (HelpCam) HelpCam->setActive(false);
    }
    void HideAll();
    // Folds the panel.
    void AfterAnim();

private:
    void onCreate() override;
    void onStart() override;
    void open();
    void slideTo(float x);
    void showmg();
    void showFreeCoinsBadge();

    bool backKey();

    Task showingGames_;
    // Its pages show one at a time, each with its own close button, which the back key presses.
    Modal modal_{"settings", {.holdsMap = true}, [this] { return backKey(); }};
};

}  // namespace tarnwick
