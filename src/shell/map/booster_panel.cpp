/*
 * Lets the player choose boosters before a level and buy a pack of one that has run out.
 * DisplayBooster toggles the tick of a booster in stock, or else opens this panel for it.
 * PurchaseBooster then either pays and returns to the target page or leaves for the store. Both
 * ways pass through HidePanel and end one second later in a delayed step that closes the
 * hand-over.
 */
#include "shell/map/booster_panel.h"

#include <array>

#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/map/target_page.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

// A pre-level booster. The store numbers the two stripes the other way round from the panel and the popup.
struct Booster {
    std::string_view name;
    const char* title;
    int (*stock)();
    void (*setStock)(int);
    // A reference to the live flag, so the table, though built only once, always sees the present
    // choice.
    const int& selected;
    void (SelectedBoosterAnim::*select)();
    void (SelectedBoosterAnim::*deselect)();
    // Pointers to members and not to objects: the table is static, so each use finds the object
    // through the current panel or board.
    Ref<Object> BoosterPanel::*picture;
    Ref<Object> TargetBoard::*plusImage;
    Ref<Label> TargetBoard::*count;
};

const Booster* boosterNamed(std::string_view name) {
    using Store = StoreManager;
    using Marks = SelectedBoosterAnim;
    static const std::array<Booster, 3> boosters{{
        {"ColorBomb", "Rainbow Flower", Store::GET_BOOSTER1_SAVED, Store::SET_BOOSTER1, Store::isBooster1_selected,
         &Marks::ShowColorBooster, &Marks::DeslectColorBooster, &BoosterPanel::booster1, &TargetBoard::BS_PlusImg1,
         &TargetBoard::Booster1_plustext},
        {"HR_Power", "Horizontal Power", Store::GET_BOOSTER3_SAVED, Store::SET_BOOSTER3, Store::isBooster3_selected,
         &Marks::ShowHorizontalPower, &Marks::DeselectHorizontalPower, &BoosterPanel::booster2,
         &TargetBoard::BS_PlusImg2, &TargetBoard::Booster2_plustext},
        {"VR_Power", "Vertical Power", Store::GET_BOOSTER2_SAVED, Store::SET_BOOSTER2, Store::isBooster2_selected,
         &Marks::ShowVerticlePower, &Marks::DeselectVerticlePower, &BoosterPanel::booster3, &TargetBoard::BS_PlusImg3,
         &TargetBoard::Booster3_plustext},
    }};
    for (const Booster& booster : boosters)
        if (booster.name == name) return &booster;
    // An unknown name gives null, and both callers then stop.
    return nullptr;
}

void allowScrolling(bool allowed) {
    // The slider may be absent, and then there is nothing to hold.
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->setScrollCameraActive(allowed);
}

void mark(int& flag, Object& tick, bool chosen) {
    flag = chosen ? 1 : 0;
    tick.setActive(chosen);
}

void setLayerThroughout(Object& object, int layer) {
    // The layer is set on each object in turn, going down through the children, so that the whole
    // tree ends up on it.
    object.setLayer(layer);
    for (Object* child : object.children()) setLayerThroughout(*child, layer);
}

}  // namespace

void BoosterPanel::onCreate() {
    obj = this;
    showCoins();
    ResetValues();
    object().setActive(false);
}

void BoosterPanel::DisplayBooster(const std::string& BoosterName) {
    // Kept for PurchaseBooster, which is not told which booster is meant.
    selectedButton = BoosterName;
    for (const Ref<Object>& picture : {booster1, booster2, booster3}) picture->setActive(false);
    showCoins();

    const Booster* booster = boosterNamed(BoosterName);
    if (!booster) return;
    // With stock in hand a press only flips the choice: a flag of 0 selects, 1 deselects. No stock
    // is spent here.
    if (booster->stock() > 0) {
        (*SelectedBoosterAnim::obj.*(booster->selected < 1 ? booster->select : booster->deselect))();
        return;
    }

    TargetBoard::obj->MoveTarget();
    SelectedBoosterAnim::obj->HideAllRightMarks();
    open();
    (this->*booster->picture)->setActive(true);
    boostername_title->text = booster->title;
    // Scrolling stays off while the panel is up; showpopup allows it again after the panel has
    // closed.
    allowScrolling(false);
}

void BoosterPanel::PurchaseBooster() {
    // A second tap on the shrinking page would find the stock full and send the player to the store.
    const Booster* booster = closing_ ? nullptr : boosterNamed(selectedButton);
    if (!booster) return;

    const int coins = StoreManager::SHOWCOINS();
    // A pack is sold only when the stock is used up, and coins equal to the price are enough.
    if (coins < packPrice || booster->stock() > 0) {
        HidePanel(false, true);
        TargetBoard::obj->HideTarget();
        TargetBoard::obj->ShowBlackImage();  // Nothing else may open while the store is on its way.
        after(1, &BoosterPanel::Showstore);
    } else {
        // This sets the stock and does not add to it, which loses nothing because the check above
        // lets only an empty stock through.
        booster->setStock(packSize);
        StoreManager::SaveCoins(coins - packPrice);
        (*TargetBoard::obj.*booster->plusImage)->setActive(false);
        Label& count = *(*TargetBoard::obj.*booster->count);
        count.object().setActive(true);
        count.text = std::to_string(booster->stock());
        HidePanel(true, false);
    }
    showCoins();
}

void BoosterPanel::HidePanel(bool /*isPurchased*/, bool isOpenedBuyCoins) {
    // The first call raises the flag and goes on; later ones return at once, so the closing steps
    // are not scheduled twice. Only open lowers it again.
    if (std::exchange(closing_, true)) return;
    // Begun before the modal closes, so that there is no moment between the two. Each begin needs
    // its end, which comes in showpopup or Showstore.
    handOver_.begin();
    modal_.close();
    tween::scaleTo(object(), {0, 0}, 0.3f).ease(Ease::InBack);
    // On the way to the store the caller schedules Showstore itself, and that ends the hand-over
    // in place of showpopup.
    if (isOpenedBuyCoins) return;
    TargetPage::obj->HidePageAnimation();
    after(1, &BoosterPanel::showpopup);
}

void BoosterPanel::ShowPanel() {
    RPlayer::PlayClip(0);
    TargetBoard::obj->ShowBlackImage();
    open();
}

void BoosterPanel::HideSelectBooster() {
    TargetBoard::obj->HideBlackImage();
    modal_.close();
}

void BoosterPanel::PurchaseDonePage() {
    TargetBoard::obj->ShowPurchaseDonePage();
}

void BoosterPanel::ResetValues() {
    StoreManager::clearBoosterChoices();
}

void BoosterPanel::open() {
    // Without this a panel that had been closed once could be neither bought from nor hidden
    // again.
    closing_ = false;
    object().setActive(true);
    modal_.open();
    // HidePanel shrinks the panel to nothing and does not reset its scale, so reopening has to
    // grow it back.
    tween::scaleTo(object(), {1, 1}, 0.6f).ease(Ease::OutBack);
}

void BoosterPanel::showCoins() {
    // The label is optional; without it the coins are simply not shown.
    if (TotalCoins) TotalCoins->text = std::to_string(StoreManager::SHOWCOINS());
}

void BoosterPanel::showpopup() {
    TargetBoard::obj->ShowElements(KovoLevelParserXML::currentLevel);
    allowScrolling(true);
    handOver_.end();
}

void BoosterPanel::Showstore() {
    TargetBoard::obj->ShowStorepage();
    handOver_.end();
}

void SelectedBoosterAnim::ShowColorBooster() {
    mark(StoreManager::isBooster1_selected, *RightMark, true);
}

void SelectedBoosterAnim::ShowVerticlePower() {
    mark(StoreManager::isBooster2_selected, *RightMark_V, true);
}

void SelectedBoosterAnim::ShowHorizontalPower() {
    mark(StoreManager::isBooster3_selected, *RightMark_H, true);
}

void SelectedBoosterAnim::DeslectColorBooster() {
    mark(StoreManager::isBooster1_selected, *RightMark, false);
}

void SelectedBoosterAnim::DeselectVerticlePower() {
    mark(StoreManager::isBooster2_selected, *RightMark_V, false);
}

void SelectedBoosterAnim::DeselectHorizontalPower() {
    mark(StoreManager::isBooster3_selected, *RightMark_H, false);
}

void SelectedBoosterAnim::HideAllRightMarks() {
    for (const Ref<Object>& tick : {RightMark, RightMark_V, RightMark_H}) tick->setActive(false);
}

void BosterPannelMove::onPointerDown() {
    // Both arrows share this component and are told apart by their object's name. The targets are
    // fixed places, not steps, so tapping the same arrow again moves the strip no further.
    if (object().name == "Right_Arrow") tween::moveLocalTo(*AllBoosterPannel, {.x = -17.4f}, 0.5f);
    if (object().name == "Left_Arrow") tween::moveLocalTo(*AllBoosterPannel, {.x = 5.7f}, 0.5f);
}

void BoosterPannelCam::AfterHelp() {
    constexpr int layerAfterHelp = 10;
    setLayerThroughout(object(), layerAfterHelp);
}

}  // namespace tarnwick
