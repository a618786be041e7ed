/*
 * Opens pages over a running level and checks that play is held while one is up and goes on once
 * the last has gone. The pages come from a direct call, a tap or the back key; the tests then let
 * game time pass and read GameManager::gamePaused, and in two tests the referee's clock too. Each
 * case starts from a Level of its own. The last test also compares the names on ModalStack.
 */
#include "level/tutorial/help_manager.h"
#include "presentation/modal_stack.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/pieces/booster_strip.h"
#include "shell/screens/exit_page.h"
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
            // Read while the popup is still up, so that the later, smaller reading shows that the
            // clock itself runs again and not just that the flag is down.
            const auto timeLeft = level.referee().timeLeft();
            if (withTheKey)
                level.key(Key::Back);
            else
                level.click(popup.wayOut);
            level.wait(1);
            // Three faults in one check: the popup is still there, the same key press also brought
            // up the quit board, or the pause outlived the popup.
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
    // The goal popup is still up when the quit board opens over it. Answered at once, the board
    // leaves the popup holding the game; answered after 6 seconds, the popup has gone meanwhile
    // and nothing holds it any more.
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
    // This hold ends by itself after a while. The pause menu opens on top of it and must still
    // hold the game when that happens.
    FBMainMenu::Instance().makeGamePause();
    level.tap("Ingame_Exit");
    level.wait(2);
    EXPECT_TRUE(GameManager::gamePaused);
}

// Each page that holds play puts itself on the stack as it opens and takes itself off as it closes, and the pause
// follows the stack alone.
TEST(LevelPause, EachPageThatHoldsPlayLeavesNothingBehindWhenItCloses) {
    using Step = void (*)(Level&);
    // The page is the exact name expected on the stack. The steps are plain function pointers, so
    // their lambdas capture nothing and are handed the level. An empty step means that the page
    // comes or goes without help: the goal popup is up from the start, and the level's opening
    // ends on its own.
    const struct {
        const char* page;
        Step open, close;
        bool afterTheGoals = true;  // Or while the goal popup that opens the level is up.
    } pages[]{
        {"help", [](Level&) { HelpManager::Instance()->StartHelp("17", false); },
         [](Level& level) { level.click("HelpContinue"); }},
        {"coin store", [](Level&) { PopUpNavigator::obj->ShowPurchasePage(); },
         [](Level& level) { level.click("PUR_Close"); }},
        {"pause menu", [](Level& level) { level.tap("Ingame_Exit"); }, [](Level& level) { level.tap("Ingame_Exit"); }},
        {"quit board", [](Level& level) { level.key(Key::Back); }, [](Level& level) { level.click("Quit_No"); }},
        {"power's buy box", [](Level&) { BoosterStrip::obj->ShowPurchaseConform(BoosterStrip::plainBuyBox); },
         [](Level& level) { level.click("Boo_Conf_No"); }},
        {"power's lock popup", [](Level&) { BoosterLockPopup::Obj->ShowBoosterLockpopup(0, "Hammer", 9); },
         [](Level&) { BoosterLockPopup::Obj->HideBoosterLockpopup(); }},
        {"level's opening", [](Level&) { FBMainMenu::Instance().makeGamePause(); }, [](Level&) {}},
        {"goal popup", [](Level&) {}, [](Level& level) { level.wait(6); }, false},
    };
    for (const auto& each : pages) {
        SCOPED_TRACE(each.page);
        Level level({.seconds = 60, .waitForPlay = each.afterTheGoals}, oneLineBoard);
        if (each.afterTheGoals) {
            // The message is built only when the check fails, so front() is never asked of an
            // empty stack.
            ASSERT_TRUE(ModalStack::empty()) << ModalStack::names().front();
        }
        each.open(level);
        level.wait(0.5f);
        // The whole list is compared, so a page that is entered twice or leaves another beneath it
        // fails as well.
        EXPECT_EQ(ModalStack::names(), std::vector<std::string>{each.page});
        EXPECT_TRUE(GameManager::gamePaused);
        const auto timeLeft = level.referee().timeLeft();
        level.wait(2);
        // The level's opening lets go by itself.
        if (each.page != std::string_view{"level's opening"}) {
            EXPECT_EQ(level.referee().timeLeft(), timeLeft);
        }

        each.close(level);
        // For the level's opening this completes the 3.5 seconds (0.5 + 2 + 1) in which it has to
        // let go.
        level.wait(1);
        EXPECT_TRUE(ModalStack::empty()) << ModalStack::names().front();
        EXPECT_FALSE(GameManager::gamePaused);
    }
}

}  // namespace
}  // namespace tarnwick
