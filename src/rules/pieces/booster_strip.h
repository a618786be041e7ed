#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/label.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"
#include "rules/pieces/powers.h"

namespace tarnwick {

// The level's row of power buttons. It decides which powers the player has earned, highlights the selected one, and
// runs the buy box.
class BoosterStrip : public Component {
public:
    // What the strip shows of one power.
    struct Slot {
        Ref<Object> button, icon, disabledBackground, numberBadge, highlight;
    };

    // Opens the buy box of a power that has no picture or description there.
    static constexpr int plainBuyBox = 8;

    static inline Ref<BoosterStrip> obj;
    static inline bool& LolyPopEnabled = perRun(false);
    static inline bool& MagicStickEnabled = perRun(false);
    static inline bool& RocketHEnabled = perRun(false);
    static inline bool& RocketVEnabled = perRun(false);
    static inline bool& ChacoPlusEnabled = perRun(false);
    static inline bool& FreeSwitchEnabled = perRun(false);
    static inline bool& ChacoGridEnabled = perRun(false);
    static inline bool& ColorChangerEnabled = perRun(false);

    std::array<Slot, allPowers.size()> slots;  // By Power.
    float rowWidth = 0;                        // The buttons that are shown share this, in local units.
    Ref<Object> lolipopanim;                   // A child of it has the clip "Swing", which ends in AnimFalse.
    Template lolipopanimeffect;

    Ref<Object> buyConformBox;
    Ref<Object> disp_bx_loly, disp_bx_magic, disp_bx_chacoplus, disp_bx_freeswitch, disp_bx_grid;
    Ref<Label> boostername, boostercost, Discription, availablecoins;

    static bool isEnabled(Power power) { return enableFlag(power); }

    void enableLolypop() { setPowerEnabled(Power::Lollipop, true); }
    void disableLolypop() { setPowerEnabled(Power::Lollipop, false); }
    void enableMagicStick() { setPowerEnabled(Power::MagicBall, true); }
    void disableMagicStick() { setPowerEnabled(Power::MagicBall, false); }
    void enableRocketH() { setPowerEnabled(Power::RowRocket, true); }
    void disableRocketH() { setPowerEnabled(Power::RowRocket, false); }
    void enableRocketV() { setPowerEnabled(Power::ColumnRocket, true); }
    void disableRocketV() { setPowerEnabled(Power::ColumnRocket, false); }
    void enableChacoPlus() { setPowerEnabled(Power::ZipZap, true); }
    void disableChacoPlus() { setPowerEnabled(Power::ZipZap, false); }
    void enableFreeSwitch() { setPowerEnabled(Power::FreeSwitch, true); }
    void disableFreeSwitch() { setPowerEnabled(Power::FreeSwitch, false); }
    void enableChacoGrid() { setPowerEnabled(Power::GridBomb, true); }
    void disableChacoGrid() { setPowerEnabled(Power::GridBomb, false); }
    void enableColorChanger() { setPowerEnabled(Power::ColourChanger, true); }
    void disableColorChanger() { setPowerEnabled(Power::ColourChanger, false); }
    void setPowerEnabled(Power power, bool on);

    void HiLightIcon(std::string_view pwr);
    void HiLightDownToNorm();

    // The lollipop grows over a place on the board, strikes it and goes away.
    void swingLollipop(Vec3 world);

    // `no` is a power's EarnedPower::buyBox.
    void ShowPurchaseConform(int no);
    void HidePurchaseConform();
    // Turns down the buy box or closes the lock popup, whichever is up.
    void closePopups();

private:
    static bool& enableFlag(Power power);

    void onCreate() override;
    void enableEarnedPowers();
    void spreadButtons();
    void ShowConformBooster(int no);
    void HideConformBoosters();
    std::array<Ref<Object>, earnedPowers.size()> displayBoxes() const;

    Modal buyBox_{
        "power's buy box", {.pausesPlay = true}, [this] { return pressButtonIn(*buyConformBox, "Boo_Conf_No"); }};
};

// The popup that tells when a locked power will be earned.
class BoosterLockPopup : public Component {
public:
    static inline Ref<BoosterLockPopup> Obj;

    std::array<Ref<Object>, earnedPowers.size()> LockBooster;
    Ref<Label> BoosterName, UnlockText;

    // `no` is the picture, and `lno` the level after which the power is earned.
    void ShowBoosterLockpopup(std::size_t no, std::string bsname, int lno);
    void HideBoosterLockpopup();
    void ClearAllBooster();

private:
    void onCreate() override;

    Modal modal_{
        "power's lock popup", {.pausesPlay = true}, [this] { return pressButtonIn(object(), "DiscriptPopupClose"); }};
};

// The lollipop's landing, which the last frame of its clip calls: a burst, a shake, and its parent is hidden.
class AnimFalse : public Component {
public:
    Ref<Object> GamePlayCam;

    void CheckLastFrame();

private:
    void activessfalse() { object().parent()->setActive(false); }
};

}  // namespace tarnwick
