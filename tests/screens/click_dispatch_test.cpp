/*
 * Presses buttons and the back key and checks what follows: one action per click, the right page
 * closed, the right price or life taken. A press acts after a short delay through a row found by
 * the button's name, so many tests press again, or change the scene, inside that delay. The tests
 * run on a one-button stage, the map, a level, or a level whose moves have run out. Page state,
 * the pause flag and the stored coins and lives are shared, and most checks read those after
 * waiting for the pages to settle.
 */
#include "shell/screens/click_dispatch.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "online/game_configs.h"
#include "presentation/modal_stack.h"
#include "progress/count_timer.h"
#include "rules/engine/game_manager/game_manager.h"
#include "scenes/ui/widgets.h"
#include "shell/map/level_map.h"
#include "shell/map/lives_page.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/social_hub.h"
#include "support/referee.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The tables are gathered in one place so that the two tests that walk over them cover the same
// rows.
auto allRows() {
    return std::array{click::exitRows(), click::titleRows(), click::mapRows(), click::levelRows(), click::resultRows()};
}

// A button whose every action can be counted: it opens the store page.
struct OneButton : Stage {
    OneButton() : Stage([](Object& root) { ui::button(root, "UpdateBT", "Update", {}); }) {}
    // Members are set up after the base class, so the scene is already built when the button is
    // looked up.
    Object& button = *sceneRoot().find("UpdateBT");
};

// A level whose only move has been made, with the offer up and standing still.
struct Offer : Level {
    // The coins are stored before the level starts. Waiting for the button alone is not enough:
    // the further 1.5 seconds let the offer come to rest, so that a test can tap it straight away.
    explicit Offer(int coins)
        : Level({.moves = 1, .beforeStart = [=] { StoreManager::SaveCoins(coins); }}, oneLineBoard) {
        playLine(*this);
        untilButton("keepmoving");
        wait(1.5f);
    }
};

// Nothing has opened 0.15 seconds after two taps, and later there is one address, not two. With
// EnablePress off the action comes at once, without a wait; the list of addresses keeps growing,
// hence two.
TEST(Click, ActsOnceAfterItsDelayHoweverOftenItIsPressedMeanwhile) {
    OneButton stage;
    stage.tap("UpdateBT");
    stage.tap("UpdateBT");
    stage.wait(0.15f);
    EXPECT_THAT(stage.openedUrls(), IsEmpty());
    stage.wait(1);
    EXPECT_THAT(stage.openedUrls(), ElementsAre("market://details?id=com.vexlo.tarnwick"));

    stage.button.get<onMouseDownFun>()->EnablePress = false;
    stage.tap("UpdateBT");
    EXPECT_THAT(stage.openedUrls(), SizeIs(2));
}

// The button is switched on again before the second press, so that press can be dropped only
// because of the scene change.
TEST(Click, IsDroppedWhenItsButtonHasGoneOrTheSceneIsChanging) {
    OneButton stage;
    stage.tap("UpdateBT");
    stage.button.setActive(false);
    stage.wait(1);
    stage.button.setActive(true);
    stage.tap("UpdateBT");
    loadSceneAsync("Stage", 1);
    stage.wait(0.5f);
    EXPECT_THAT(stage.openedUrls(), IsEmpty());
}

// Each name is put on a button in the opening scene, where the pages the rows work on have not
// been opened. A new game for each row keeps the effects of one action from reaching the next.
TEST(Click, NoRowFailsForWantOfItsTarget) {
    for (const auto rows : allRows()) {
        for (const click::Row& row : rows) {
            Game game;
            game.untilScene("Logo");
            ui::button(sceneRoot(), std::string(row.name), "", {0, 0, -40});
            EXPECT_NO_THROW(game.click(std::string(row.name))) << row.name;
        }
    }
}

// A button finds its action by its name alone, so a slip on either side would leave it dead without a word.
TEST(Click, EveryButtonOfEverySceneHasOneRowOrIsMeantToHaveNone) {
    // A multiset counts repeats, so a name with two rows fails just as one with none does. The
    // names listed here are meant to have no row; giving one a row would make its count two. The
    // set holds views, so the row names must outlive the loop that gathers them.
    std::multiset<std::string_view> known{"DownlaodFreeGame", "G_signin",    "FBLikeNew",
                                          "freeLivesClaim",   "Target_Play", "FBShare"};
    for (const auto rows : allRows())
        for (const click::Row& row : rows) known.insert(row.name);

    // The function is kept in a named std::function so that it can call itself for the children.
    const std::function<void(const Object&)> check = [&](const Object& object) {
        if (object.get<onMouseDownFun>()) {
            EXPECT_EQ(known.count(object.name), 1u) << object.name << " in " << loadedSceneName();
        }
        for (const Object* child : object.children()) check(*child);
    };
    Level level({}, oneLineBoard);
    check(sceneRoot());
    for (const char* scene : {"LevelSelection", "Menu"}) {
        loadScene(scene);
        level.untilScene(scene);
        check(sceneRoot());
    }
}

TEST(Click, ASocialPopupLocksAllButTheFreeGameLink) {
    OneButton stage;
    GameConfigs2015::DownLoadFreegameData = "https://example.com/free";
    FBMainMenu::IsFBPopupOpened = true;
    stage.click("UpdateBT");
    // The same button is renamed, so its name is the one thing that differs between the locked
    // press and the one that opens a link.
    stage.button.name = "DownlaodFreeGame";
    stage.click("DownlaodFreeGame");
    EXPECT_THAT(stage.openedUrls(), ElementsAre("https://example.com/free"));
}

// Carrying on costs 25 coins, so two charges would leave 50, not 75. The tap on endgame falls
// while the first click is pending and must not end the level. The double tap on Quit_Yes later
// takes one life of the five.
TEST(Click, TwoQuickPressesPayOnceAndTakeOneLife) {
    Offer level(100);
    level.tap("keepmoving");
    level.tap("keepmoving");
    level.tap("endgame");
    level.wait(3);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 75);
    EXPECT_FALSE(level.referee().isGameOver);

    level.key(Key::Back);
    level.wait(1);
    level.tap("Quit_Yes");
    level.tap("Quit_Yes");
    untilLost(level);
    level.wait(2);
    EXPECT_EQ(storedLives(), 4);
}

TEST(Click, OnlyTheQuitBoardAnswersWhileItIsUp) {
    Level level({}, oneLineBoard);
    // The result is dropped on purpose: the call is there so that the later one reports the sounds
    // made from here on.
    level.sounds();
    // The back key follows before the click has acted, so the quit board is up when the click's
    // turn comes. The click is heard, but the pause menu must not open behind the board.
    level.tap("Ingame_Exit");
    level.key(Key::Back);
    level.wait(1);
    EXPECT_THAT(level.sounds(), Contains("effects/click"));
    EXPECT_FALSE(PopUpNavigator::obj->OnExit);

    level.click("Quit_No");
    EXPECT_FALSE(GameManager::gamePaused);
    level.click("Ingame_Exit");
    EXPECT_TRUE(PopUpNavigator::obj->OnExit);
}

// Both buttons start from a fresh level with five lives and must leave four, so neither is a
// cheaper way to give up.
TEST(Click, EitherWayOutOfTheQuitBoardCostsTheSameLife) {
    for (const char* wayOut : {"Quit_Yes", "HomeBT"}) {
        SCOPED_TRACE(wayOut);
        Level level({}, oneLineBoard);
        level.key(Key::Back);
        level.click(wayOut);
        level.wait(2);
        EXPECT_EQ(storedLives(), 4);
    }
}

// A skip costs 300 coins. With 299 it leads to the store, and closing that uncovers the skip page
// again, which is why Skip_Level_Yes can be pressed a second time without reopening it. Once paid
// for, the level is won and no life is lost.
TEST(Click, ASkipIsPaidForOrLeadsToTheCoinStoreAndBack) {
    Offer level(299);
    level.click("SkipMoveLevel");
    level.click("Skip_Level_Yes");
    level.click("PUR_Close");
    EXPECT_EQ(StoreManager::SHOWCOINS(), 299);

    StoreManager::SaveCoins(300);
    level.click("Skip_Level_Yes");
    EXPECT_EQ(StoreManager::SHOWCOINS(), 0);
    untilWon(level);
    EXPECT_EQ(storedLives(), 5);
}

// With 24 coins, one short of the price, the offer must return when the store closes; otherwise
// SkipMoveLevel could not be pressed. Turning down the skip as well loses the level, with the
// coins untouched.
TEST(Click, ARefusedContinueComesBackAfterTheCoinStore) {
    Offer level(24);
    level.click("keepmoving");
    level.click("PUR_Close");
    level.click("SkipMoveLevel");
    level.click("Skip_Level_No");
    untilLost(level);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 24);
}

TEST(Click, AWatchedAdvertGivesALifeAndLocksItsButtonForTwentySeconds) {
    Stage stage([](Object& root) {
        prefs().setInt("GameLifes", 2);
        ui::button(root, "VideoBtn", "Watch", {});
    });
    // The reward is called directly, in place of a watched advert. The two checks stand on either
    // side of the limit, at 19.5 and 20.5 seconds.
    findComponent<onMouseDownFun>()->Reward();
    EXPECT_EQ(CountTimer::storedLives(), 3);
    stage.wait(19.5f);
    EXPECT_FALSE(stage.canTap("VideoBtn"));
    stage.wait(1);
    EXPECT_TRUE(stage.canTap("VideoBtn"));
}

TEST(BackKey, OutsideALevelAsksBeforeItQuits) {
    Game game;
    game.openMap();
    game.key(Key::Back);
    game.wait(1);
    EXPECT_FALSE(game.canTap("Setting_Btn"));
    game.click("ExitNo");
    EXPECT_TRUE(game.canTap("Setting_Btn"));

    game.key(Key::Back);
    // The second press withdraws the question that the first one raised, and the map can be used
    // again.
    game.key(Key::Back);
    EXPECT_TRUE(game.canTap("Setting_Btn"));

    // The host's call raises the question but does not quit by itself; the player still has to
    // confirm.
    game.callFromHost("showNewExit");
    EXPECT_FALSE(game.hasQuit());
    game.click("ExtiYes");
    EXPECT_TRUE(game.hasQuit());
}

TEST(BackKey, ClosesTheMapsPageOnTopBeforeItAsksAnything) {
    // Each way lists the buttons to press in turn. Where there are two, a single back key must
    // still return to the map, as the settings button has to be usable afterwards.
    const std::vector<std::vector<const char*>> ways{
        {"Setting_Btn"}, {"LivesButton"}, {"SpinWheelBtn"},           {"DailyChallenge"},           {"CoinsPlus"},
        {"Friends"},     {"Messages"},    {"Setting_Btn", "LS_Help"}, {"Setting_Btn", "About_Btn"},
    };
    // One game serves for all the ways, so a page that left something behind would also upset the
    // ways after it.
    Game game;
    game.openMap();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.back());
        for (const char* button : way) game.click(button);
        game.wait(2);
        EXPECT_FALSE(game.canTap("Setting_Btn"));
        game.key(Key::Back);
        game.wait(3);
        EXPECT_FALSE(game.canTap("ExitNo"));
        EXPECT_TRUE(game.canTap("Setting_Btn"));
    }
    game.key(Key::Back);
    game.wait(1);
    EXPECT_TRUE(game.canTap("ExitNo")) << "With nothing open, it asks.";
}

TEST(BackKey, StepsBackFromTheCoinStoreToTheSkipPageToTheOffer) {
    Offer level(0);
    level.click("SkipMoveLevel");
    level.click("Skip_Level_Yes");
    level.untilButton("PUR_Close");
    // One press uncovers one page: first the skip page under the store, then the offer under the
    // skip page.
    for (const char* uncovered : {"Skip_Level_Yes", "keepmoving"}) {
        level.key(Key::Back);
        level.wait(2);
        EXPECT_TRUE(level.canTap(uncovered));
    }
    EXPECT_EQ(storedLives(), 5) << "Nothing was given up.";
}

TEST(BackKey, InALevelPausesBehindTheQuitBoardInPlaceOfThePauseMenu) {
    Level level({.seconds = 60}, oneLineBoard);
    level.click("Ingame_Exit");
    level.key(Key::Back);
    // A hundred seconds is more than the level's sixty, so the level would be over if its clock
    // ran behind the board.
    level.wait(100);
    EXPECT_TRUE(level.canTap("Quit_Yes"));
    EXPECT_FALSE(level.referee().isGameOver);

    level.key(Key::Back);
    level.wait(1);
    EXPECT_FALSE(GameManager::gamePaused);
    // The board took the pause menu's place, so closing it resumes play and does not bring that
    // menu back. The line played afterwards shows that the level takes moves again.
    EXPECT_FALSE(level.canTap("Exit"));
    playLine(level);
    EXPECT_GT(level.gm().score, 0);
}

TEST(BackKey, OverAnOfferOrAResultPageLeavesThatPageUsable) {
    Offer level(0);
    // On both pages the question is raised and turned down, then the page's own button is pressed.
    // If the question left the page locked, the loop could not get from the offer to the result
    // page, nor from there to the map.
    for (const char* wayOn : {"endgame", "LF_Close"}) {
        level.untilButton(wayOn);
        level.key(Key::Back);
        level.click("ExitNo");
        level.click(wayOn);
    }
    level.untilScene("LevelSelection");
    EXPECT_EQ(storedLives(), 4);
}

// Each page closes at the back key whether it is still coming in or fully shown, with the click of its own close
// button, and uncovers what lay under it. One already on its way out leaves the key to what lies beneath it, which
// here asks to quit; asked again, the key withdraws the question.
TEST(BackKey, ClosesEachPageWhileItComesInOrStandsButNotOnceItIsGoing) {
    using Stage = std::unique_ptr<Game> (*)();
    // These lambdas capture nothing, so they turn into plain function pointers. Two pointers can
    // be compared, which is how the checks below know where a page was opened. The local name
    // Stage hides the class of that name within this test.
    const Stage map = [] {
        auto game = std::make_unique<Game>();
        game->openMap();
        return game;
    };
    const Stage level = []() -> std::unique_ptr<Game> { return std::make_unique<Level>(LevelRules{}, oneLineBoard); };
    const Stage offer = []() -> std::unique_ptr<Game> { return std::make_unique<Offer>(0); };
    const struct {
        std::vector<const char*> open;
        const char* close;  // Null where the page has no button that only closes it.
        Stage stage;
        const char* uncovered;
    } pages[]{
        {{"Setting_Btn"}, "Setting_Close", map, "Setting_Btn"},
        {{"Setting_Btn", "About_Btn"}, "About_Close", map, "Setting_Btn"},
        {{"Setting_Btn", "Moregames"}, "Setting_Close", map, "Setting_Btn"},
        {{"Setting_Btn", "LS_Help"}, nullptr, map, "Setting_Btn"},
        {{"LivesButton"}, "LivesClose", map, "Setting_Btn"},
        {{"SpinWheelBtn"}, "Spin_Close", map, "Setting_Btn"},
        {{"DailyChallenge"}, "ChallengeClose", map, "Setting_Btn"},
        {{"CoinsPlus"}, "LS_PUR_Close", map, "Setting_Btn"},
        {{"Friends"}, "ListClose", map, "Setting_Btn"},
        {{"Messages"}, "ListClose", map, "Setting_Btn"},
        {{"Level1"}, "TR_Close", map, "Setting_Btn"},
        {{"Ingame_Exit", "Exit"}, "Quit_No", level, "Ingame_Exit"},
        {{"SkipMoveLevel"}, nullptr, offer, "keepmoving"},
        {{"keepmoving"}, "PUR_Close", offer, "keepmoving"},
    };
    enum class Moment { comingIn, shown, goingOut };
    for (const auto& page : pages) {
        // Fourteen pages at three moments make 42 cases, less the two pages without a close
        // button, which cannot be caught going out: 40 in all.
        for (const Moment moment : {Moment::comingIn, Moment::shown, Moment::goingOut}) {
            if (moment == Moment::goingOut && !page.close) continue;
            SCOPED_TRACE(testing::Message() << page.open.back()
                                            << (moment == Moment::comingIn ? " coming in"
                                                : moment == Moment::shown  ? " shown"
                                                                           : " going out"));
            const std::unique_ptr<Game> game = page.stage();
            const bool onTheMap = page.stage == map;
            const char* question = onTheMap ? "ExitNo" : "Quit_No";
            for (const char* button : page.open) {
                // The wait comes before a second button and not after the last, so that in the
                // comingIn case the back key falls while the page is still moving.
                if (button != page.open.front()) game->wait(2);
                game->click(button);
            }
            if (moment != Moment::comingIn) game->wait(2);
            if (moment == Moment::goingOut) game->click(page.close);
            // Sounds made by opening the page are taken off here, so a click found later comes
            // from the back key.
            game->sounds();
            game->key(Key::Back);
            game->wait(3);
            if (moment == Moment::goingOut) {
                EXPECT_TRUE(game->canTap(question));
                // The leaving page did not take the first press, so it raised the question. This
                // second press withdraws it, and the checks below then hold for all three moments.
                game->key(Key::Back);
                game->wait(2);
            } else {
                EXPECT_THAT(game->sounds(), Contains("effects/click"));
            }
            EXPECT_FALSE(game->canTap(question));
            EXPECT_TRUE(game->canTap(page.uncovered));
            EXPECT_EQ(storedLives(), 5) << "Nothing was given up.";
            if (onTheMap) {
                // The message is built only when the check fails, and then the stack holds at
                // least one name, so front has something to return.
                EXPECT_TRUE(ModalStack::empty()) << ModalStack::names().front();
                EXPECT_TRUE(LController::isEnabled);
            }
            if (page.stage == level) {
                EXPECT_FALSE(GameManager::gamePaused);
            }
        }
    }
}

// The friends list is drawn over the map's pages, so a page that opens while it is up, as the lives page does when
// the last life has gone, opens under it.
TEST(BackKey, ClosesTheFriendsListBeforeAPageThatOpenedUnderIt) {
    Game game;
    game.openMap();
    game.click("Friends");
    game.wait(2);
    // The lives page is opened by a direct call because the list covers the map. The first back
    // key must reach the list, on top, and leave the lives page standing; the second closes that
    // page without raising the question.
    Buttonlives::obj->ShowLifepage();
    game.wait(2);
    game.key(Key::Back);
    game.wait(2);
    EXPECT_FALSE(FBMainMenu::IsFBPopupOpened);
    EXPECT_TRUE(game.canTap("LivesClose"));
    game.key(Key::Back);
    game.wait(2);
    EXPECT_TRUE(game.canTap("Setting_Btn"));
    EXPECT_FALSE(game.canTap("ExitNo"));
}

TEST(AboutPage, ClosingItLeavesTheMapUsable) {
    Game game;
    game.openMap();
    // The second visit shows that the first left nothing behind that blocks the settings, and
    // opening the wheel shows the same for the rest of the map.
    for (int visit = 0; visit < 2; ++visit) {
        game.click("Setting_Btn");
        game.click("About_Btn");
        EXPECT_TRUE(game.showsText("Version"));
        game.click("About_Close");
    }
    game.click("SpinWheelBtn");
    game.untilButton("Spin_Close");
}

}  // namespace
}  // namespace tarnwick
