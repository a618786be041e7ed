#pragma once

#include <string>

#include "platform/render/label.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// The map's page that sells a pre-level booster which has run out. It also turns a tap on a booster that is in stock
// into a choice for the next level.
class BoosterPanel : public Component {
public:
    static constexpr int packPrice = 25;
    static constexpr int packSize = 3;

    static inline Ref<BoosterPanel> obj;
    static inline std::string& selectedButton = perRun<std::string>();

    Ref<Object> booster1, booster2, booster3;  // The colour ball's, the horizontal and the vertical stripe's pictures.
    Ref<Label> boostername_title, TotalCoins;

    // `BoosterName` is "ColorBomb", "VR_Power" or "HR_Power".
    void DisplayBooster(const std::string& BoosterName);
    void PurchaseBooster();
    void HidePanel(bool isPurchased, bool isOpenedBuyCoins);
    void ShowPanel();
    void HideSelectBooster();
    void PurchaseDonePage();
    void ResetValues();

private:
    void onCreate() override;
    void open();
    void showCoins();
    void showpopup();
    void Showstore();

    bool closing_ = false;
    Modal modal_{"booster panel", {.holdsMap = true}, [this] { return pressButtonIn(object(), "BPClose"); }};
    HandOver handOver_{"booster panel giving way"};  // To the level-start popup, or to the coin store.
};

// The tick marks on the boosters that are chosen for the next level.
class SelectedBoosterAnim : public Component {
public:
    static inline Ref<SelectedBoosterAnim> obj;

    Ref<Object> RightMark, RightMark_V, RightMark_H;

    void ShowColorBooster();
    void ShowVerticlePower();
    void ShowHorizontalPower();
    void DeslectColorBooster();
    void DeselectVerticlePower();
    void DeselectHorizontalPower();
    void HideAllRightMarks();

private:
    void onCreate() override { obj = this; }
    void onStart() override { HideAllRightMarks(); }
};

// On "Right_Arrow" or "Left_Arrow": slides a row of boosters that is wider than its page.
class BosterPannelMove : public Component {
public:
    Ref<Object> AllBoosterPannel;

private:
    void onPointerDown() override;
};

// Moves the booster panel to another camera's layer once a help page is done with.
class BoosterPannelCam : public Component {
public:
    static inline Ref<BoosterPannelCam> obj;

    void AfterHelp();

private:
    void onStart() override { obj = this; }
};

}  // namespace tarnwick
