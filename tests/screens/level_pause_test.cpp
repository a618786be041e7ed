#include "level/tutorial/help_manager.h"
#include "rules/pieces/booster_strip.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/social_hub.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

TEST(LevelPause, TheBackKeyClosesAPopupAndOnlyThenAsksToQuit) {
    const struct {
        const char* wayOut;
        void (*open)();
    } popups[]{
        {"HelpContinue", [] { HelpManager::Instance()->StartHelp("17", false); }},
        {"PUR_Close", [] { PopUpNavigator::obj->ShowPurchasePage(); }},
    };
    for (const auto& popup : popups) {
        for (const bool withTheKey : {false, true}) {
            SCOPED_TRACE(popup.wayOut);
            Level level({.seconds = 60}, oneLineBoard);
            popup.open();
            level.wait(1);
            const auto timeLeft = level.referee().timeLeft();
            if (withTheKey)
                level.key(Key::Back);
            else
                level.click(popup.wayOut);
            level.wait(1);
            EXPECT_FALSE(level.canTap(popup.wayOut) || level.canTap("Quit_Yes") || GameManager::gamePaused);
            level.wait(5);
            EXPECT_LT(level.referee().timeLeft(), timeLeft);

            level.key(Key::Back);
            level.click("Quit_No");
            EXPECT_FALSE(GameManager::gamePaused);
        }
    }
}

TEST(LevelPause, TheTargetPopupAndTheQuitBoardEachHoldTheGameWithoutTheOther) {
    for (const float answerAfter : {0.f, 6.f}) {
        Level level({.waitForPlay = false}, oneLineBoard);
        level.wait(1);
        level.key(Key::Back);
        level.wait(answerAfter);
        EXPECT_TRUE(GameManager::gamePaused);
        level.click("Quit_No");
        EXPECT_EQ(GameManager::gamePaused, answerAfter == 0);
        level.wait(5);
        EXPECT_FALSE(GameManager::gamePaused);
    }
}

TEST(LevelPause, TheBackKeyTurnsDownTheBuyBoxBeforeItAsksToQuit) {
    Level level({}, oneLineBoard);
    BoosterStrip::obj->ShowPurchaseConform(BoosterStrip::plainBuyBox);
    level.key(Key::Back);
    level.wait(1);
    EXPECT_FALSE(level.canTap("Boo_Conf_Yes") || level.canTap("Quit_No") || GameManager::gamePaused);
    level.key(Key::Back);
    level.click("Quit_No");
    EXPECT_FALSE(GameManager::gamePaused);
}

TEST(LevelPause, TheTutorialsSecondDoesNotRunOutBehindThePauseMenu) {
    Level level({}, oneLineBoard);
    FBMainMenu::Instance().makeGamePause();
    level.tap("Ingame_Exit");
    level.wait(2);
    EXPECT_TRUE(GameManager::gamePaused);
}

}  // namespace
}  // namespace tarnwick
