/*
 * Checks the pages that end or interrupt a level: what a win stores and shows, when a failure
 * costs a life, and how the coin store and the pause menu give the game back. Most tests build a
 * Level, plant a score, a bar fill or a stored value, and then open the page or end the game
 * through the referee. Pages are animated, so what they show is read after a wait, while stored
 * values can be read at once where the call itself writes them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "presentation/sound_player.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "shell/screens/level_complete_page.h"
#include "shell/screens/level_fail_page.h"
#include "shell/screens/pop_up_navigator.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

int lifeIconsShown() {
    return static_cast<int>(std::ranges::count_if(LFAnim::obj->lifes_obj, [](auto& icon) { return icon->isShown(); }));
}

TEST(LevelComplete, TheStarDigitFollowsTheFillAndNeverFalls) {
    // The string holds one digit for each level, and level 13 owns the thirteenth. Fills of 10, 35
    // and 60 give 1, 2 and 3 stars, and 59.5 still gives 2. A short string is padded with zeros,
    // so "3" becomes "3000000000003"; a longer one keeps its tail, and the last row keeps its 3
    // although a fill of 10 earns only 1.
    const std::tuple<const char*, float, const char*> cases[]{
        {"", 10, "0000000000001"},  {"3333333333331", 59.5f, "3333333333332"}, {"33333333333300", 35, "33333333333320"},
        {"3", 60, "3000000000003"}, {"1111111111113", 10, "1111111111113"},
    };
    for (const auto& [before, fill, after] : cases) {
        Level level({.number = 13}, oneLineBoard);
        prefs().setString(StoreManager::levelstarsStr, before);
        bar::barDisplay = fill;
        level.referee().CallGameOver();
        EXPECT_EQ(prefs().getString(StoreManager::levelstarsStr), after);
    }
}

TEST(LevelComplete, ShowsTheStarsWonAndKeepsTheBetterScore) {
    for (const int best : {100, 9000}) {
        Level level({.number = 13}, oneLineBoard);
        std::vector<int> stored(13);
        // Level 13 is at index 12, the last of the thirteen. Against a score of 4321, a best of
        // 100 is replaced and one of 9000 stays.
        stored.back() = best;
        prefs().setIntArray(StoreManager::BEST_SCORES, stored);
        level.gm().score = 4321;
        bar::StarCount = 2;
        PopUpNavigator::obj->ShowLeveComplete();
        level.wait(5);

        EXPECT_EQ(LcAnim::mee->Score->text, "4321");
        EXPECT_EQ(LcAnim::mee->BestScore->text, std::to_string(std::max(best, 4321)));
        EXPECT_EQ(prefs().getIntArray(StoreManager::BEST_SCORES).at(12), std::max(best, 4321));
        EXPECT_GT(LcAnim::mee->Stars[1]->localScale.x, 0);
        // A star that was not won stays at scale zero; with two won, that is the third.
        EXPECT_EQ(LcAnim::mee->Stars[2]->localScale.x, 0);
    }
}

TEST(LevelComplete, AChallengeGoesByItsOwnNumberAndPaysItsBoxOnce) {
    // Challenge 1021 has index 21 in the daily scores and is shown to the player as number 22, one
    // more than the index.
    Level level({.number = 1021}, oneLineBoard);
    EXPECT_TRUE(level.showsText("Level 22"));
    const std::string stars = prefs().getString(StoreManager::levelstarsStr);
    const int coins = StoreManager::SHOWCOINS();
    level.gm().score = 4321;
    level.referee().specialTheLeftovers = false;
    level.referee().CallGameOver();
    level.click("GoldBoxCLose");
    untilWon(level);
    // The page is shown once more by hand. The box must still have paid 100 coins in all, not 200.
    LcAnim::Obj->ShowLevelCompletepage();

    EXPECT_EQ(StoreManager::SHOWCOINS(), coins + 100);
    EXPECT_EQ(prefs().getIntArray(StoreManager::DAILY_BEST_SCORE).at(21), 4321);
    EXPECT_EQ(prefs().getString(StoreManager::levelstarsStr), stars);
    EXPECT_FALSE(level.showsText("Best"));
}

TEST(LevelFail, ALifeVanishesOnlyWhenOneWasTaken) {
    for (const bool livesAreFree : {false, true}) {
        Level level({}, oneLineBoard);
        // Lives are free until the stored time, here an hour from now.
        if (livesAreFree) prefs().setString("GivenLives", formatUtc(wallClock() + 3600));
        PopUpNavigator::obj->ShowLevelFail();
        // Read before any time passes: all five icons are there at first, even when a life was
        // taken, and the fifth goes only during the wait.
        EXPECT_EQ(lifeIconsShown(), 5);
        level.wait(3);
        EXPECT_EQ(lifeIconsShown(), livesAreFree ? 5 : 4);
    }
}

TEST(LevelCoinStore, ClosedAtOnceItLeavesTheGameRunning) {
    Level level({}, oneLineBoard);
    PopUpNavigator::obj->ShowPurchasePage();
    // So short a wait may catch the store still opening. Whatever remains of that must not pause
    // the game after the store has closed.
    level.wait(0.2f);
    level.tap("PUR_Close");
    level.wait(1);
    EXPECT_FALSE(GameManager::gamePaused);
}

TEST(PauseMenu, HoldsTheGameAndStoresItsSwitches) {
    Level level({}, oneLineBoard);
    level.click("Ingame_Exit");
    EXPECT_TRUE(GameManager::gamePaused);
    // The buttons are named after the present state, so clicking the one marked On switches off.
    level.click("iSound_On");
    level.click("iMusic_On");
    EXPECT_FALSE(level.gm().audioScript->enableSoundFX);
    EXPECT_FALSE(level.gm().audioScript->bgmPlayer->isPlaying());

    level.click("iMusic_Off");
    EXPECT_TRUE(level.gm().audioScript->bgmPlayer->isPlaying());
    // Reads the flags back from the store, so that the checks below see what was saved and not
    // what the menu left in memory.
    SETTINGUTILS::GetSaved_SoundStatus();
    SETTINGUTILS::GetSaved_MusicStatus();
    EXPECT_FALSE(SETTINGUTILS::sound);
    EXPECT_TRUE(SETTINGUTILS::music);

    level.click("Ingame_Exit");
    level.wait(1);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FALSE(level.canTap("Exit"));
    EXPECT_TRUE(level.canTap("Ingame_Exit"));
}

TEST(PauseMenu, MusicSwitchedOffAndOnLeavesTheWinAsLoudAsEver) {
    for (const bool switched : {false, true}) {
        SCOPED_TRACE(switched);
        Level level({}, oneLineBoard);
        if (switched) {
            level.click("Ingame_Exit");
            level.click("iMusic_On");
            level.click("iMusic_Off");
            level.click("Ingame_Exit");
        }
        level.referee().CallGameOver();
        level.until([] { return PopUpNavigator::obj->Levelcomplete->activeSelf(); }, "the page");
        // The result is dropped on purpose: only the sounds of the next 3 seconds are to be
        // compared.
        level.sounds();
        level.wait(3);
        EXPECT_THAT(level.sounds(), testing::IsSupersetOf({"effects/victory", "effects/birdsong", "music/title"}));
    }
}

}  // namespace
}  // namespace tarnwick
