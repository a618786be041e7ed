#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"
#include "rules/pieces/powers.h"

// The power strip: the player's stocks of the in-level powers, their buttons, and the row that shows them.
namespace tarnwick {

// The player's stocks of the in-level powers, and the labels that show them.
class ExtraPack : public Component {
public:
    static inline Ref<ExtraPack> mee;
    static inline std::vector<int>& powerPacks = perRun(std::vector<int>(allPowers.size()));  // By Power.
    static inline bool& Switchfreely = perLevel(false);   // The next swap stands even without a line.
    static inline bool& SwitchingFree = perLevel(false);  // The swapper was used since the board last came to rest.
    static inline int& ColorPowerNumber = perRun(0);      // The colour that the colour changer paints.

    std::array<Ref<Label>, allPowers.size()> specialPacks_txt;
    Ref<SpriteRenderer> colorchangerPwr;
    std::vector<Sprite> colourPictures;  // What colorchangerPwr shows for each colour.

    static int stockOf(Power power) { return powerPacks[indexOf(power)]; }
    // Takes one from the stock, stores the stocks, and puts the strip's labels and highlights right.
    static void spend(Power power);

    void updatePowerpackText();
    // Draws the colour changer's next colour.
    void colorbomb();
    // Shows the stock of the power so named, once a pack of it has been bought.
    void showBoughtStock(const std::string& product);

private:
    void onCreate() override;
    void onStart() override;
    void showPaintColour();
};

// A button of the power strip. Its object is named after its power's identifier.
class Extrapack_btns : public Component {
public:
    static constexpr const char* noPower = "None";
    static constexpr std::array powerupnames{"lollypop", "Zip Zap", "Grid Bomb", "Color Ball", "Swapper"};

    static inline std::string& selectedPowerIs = perRun<std::string>(noPower);
    // 1 for the power that is highlighted.
    static inline std::array<int, allPowers.size()>& clickcount = perRun<std::array<int, allPowers.size()>>();
    // A tap on a button has ended the selection that went before. The power dispatcher drops what it held for it.
    static inline Event<> selectionEndedEvent;

    static bool isSelected(Power power) { return selectedPowerIs == identifierOf(power); }
    // Selected and not yet used: the selection itself lingers for a moment after the power has gone off.
    static bool isArmed(Power power) { return isSelected(power) && clickcount[indexOf(power)] > 0; }

    static void clearSelections();
    static void commonCodeForPowerUps();
    // The buy box's two answers.
    static void ConformPurchasesBooster();
    static void ClearPurchases() { selectedPowerIs = noPower; }

private:
    void onStart() override;
    void onPointerTap() override;
};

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
