#include "shell/map/booster_panel.h"

#include <gtest/gtest.h>

#include "driver/start_level.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/modal_stack.h"
#include "progress/store_manager.h"
#include "shell/map/target_board.h"
#include "support/game.h"

namespace tarnwick {
namespace {

struct Slot {
    const char* name;
    const char* title;
    const char* stockKey;
    const int& selected;
};

const Slot slots[]{
    {"ColorBomb", "Rainbow Flower", StoreManager::BOOSTER_KEY1, StoreManager::isBooster1_selected},
    {"VR_Power", "Vertical Power", StoreManager::BOOSTER_KEY2, StoreManager::isBooster2_selected},
    {"HR_Power", "Horizontal Power", StoreManager::BOOSTER_KEY3, StoreManager::isBooster3_selected},
};

// The map, with the level-start popup open.
class LevelStart : public Game {
public:
    explicit LevelStart(int coins) {
        openMap();
        prefs().setInt(StoreManager::levelsUnlockedStr, 50);
        StoreManager::SaveCoins(coins);
        TargetBoard::obj->UnlockBoosters();
        chooseLevel(*this, 40);
        wait(3);
    }

    void press(const Slot& slot) {
        tap(*findObject(slot.name)->find("Plus"));
        wait(1.5f);
    }
};

TEST(BoosterPanel, ABoughtBoosterCanBeChosenAndUnchosen) {
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        LevelStart map(25);
        map.press(slot);
        EXPECT_TRUE(map.showsText(slot.title));
        map.click("BOOSTER_BUY");
        BoosterPanel::obj->PurchaseBooster();  // A double tap.
        map.wait(4);
        EXPECT_EQ(prefs().getInt(slot.stockKey), 3);
        EXPECT_EQ(StoreManager::SHOWCOINS(), 0);

        map.press(slot);
        for (const Slot& other : slots) EXPECT_EQ(other.selected, &other == &slot ? 1 : 0);
        map.press(slot);
        EXPECT_EQ(slot.selected, 0);
    }
}

TEST(BoosterPanel, WithOneCoinTooFewTheCoinStoreOpensInstead) {
    for (const Slot& slot : slots) {
        LevelStart map(24);
        map.press(slot);
        map.click("BOOSTER_BUY");
        map.wait(3);
        EXPECT_EQ(prefs().getInt(slot.stockKey), 0);
        EXPECT_EQ(StoreManager::SHOWCOINS(), 24);
        EXPECT_TRUE(TargetBoard::obj->Storepage->isShown());
    }
}

TEST(BoosterPanel, ClosingItBringsThePopupBackWithNothingChosen) {
    LevelStart map(0);
    StoreManager::SET_BOOSTER1(2);
    map.press(slots[0]);
    ASSERT_TRUE(SelectedBoosterAnim::obj->RightMark->isShown());

    map.press(slots[1]);
    map.click("BPClose");
    map.untilButton("TR_Play");
    EXPECT_EQ(slots[0].selected, 0);
    EXPECT_FALSE(SelectedBoosterAnim::obj->RightMark->isShown());
}

// Between the panel and the popup's return, what is left of the popup is no page: the key asks, and the popup comes
// back under the question.
// Pressed while the panel gives way to the level-start popup or to the coin store, the back key asks nothing: the page
// that arrives takes the press, and closes.
TEST(BoosterPanel, TheBackKeyOnItsWayOutGoesToThePageThatArrives) {
    for (const auto& [coins, button] : {std::pair{0, "BPClose"}, {24, "BOOSTER_BUY"}}) {
        SCOPED_TRACE(button);
        LevelStart map(coins);
        map.press(slots[1]);
        map.click(button);
        map.key(Key::Back);
        map.wait(4);
        EXPECT_FALSE(map.canTap("ExitNo"));
        EXPECT_TRUE(ModalStack::empty()) << ModalStack::names().front();
        EXPECT_TRUE(map.canTap("Level1"));
    }
}

}  // namespace
}  // namespace tarnwick
