/*
 * Checks how lives refill with the wall clock, and what the lives page does with coins, the back
 * key and an empty stock. The clock tests use a bare stage that stores a life count and a period
 * start before its labels are added, then read those labels. The page tests run a whole game from
 * the map. In both, preferences are written before the scene that reads them is built. A period
 * lasts 900 seconds, and lives refill up to five.
 */
#include "map_game.h"
#include "online/game_configs.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

// The lives clock with a pair of labels, and nothing else.
class ClockStage : public Stage {
public:
    // The start comes as a function because it is called during the setup, once the base class is
    // being built; a finished string would be worked out before there was a stage.
    ClockStage(int lives, const std::function<std::string()>& storedStart)
        : Stage([&](Object& root) {
              prefs().setInt(livesKey, lives);
              prefs().setString(CountTimer::periodStartKey, storedStart());
              UpdateLives& labels = root.add<UpdateLives>();
              labels.TimerTexts.emplace_back(root.addChild("Timer").add<Label>());
              labels.LivesTexts.emplace_back(root.addChild("Count").add<Label>());
          }) {
        wait(0.1f);
    }
    ClockStage(int lives, UtcTime startedAgo)
        : ClockStage(lives, [=] { return formatUtc(wallClock() - startedAgo); }) {}

    void pass(UtcTime time) {
        moveClock(time);
        wait(0.6f);
    }

    Ref<Label> timer = findObject("Timer")->get<Label>();
    Ref<Label> count = findObject("Count")->get<Label>();
};

TEST(LivesClock, CatchesUpWithTheTimeAwayAndTakesNothingForAClockSetBack) {
    struct Case {
        int lives;
        UtcTime away;
        const char *count, *timer;
    };
    // At 900 seconds a life, 1000 seconds away bring one life and leave 100 towards the next, so
    // 800 remain, shown as 13 : 20. A start in the future counts as no time passed.
    for (const Case& each : {Case{3, 2000, "5", "Full"}, Case{2, 1000, "3", "13 : 20"}, Case{0, 899, "0", "00 : 01"},
                             Case{3, -1000, "3", "15 : 00"}, Case{0, 1'000'000'000, "5", "Full"}}) {
        const ClockStage stage(each.lives, each.away);
        EXPECT_EQ(stage.count->text, each.count) << each.away;
        EXPECT_EQ(stage.timer->text, each.timer) << each.away;
    }
}

TEST(LivesClock, AStartThatIsNoDateCountsAsNow) {
    const ClockStage stage(1, [] { return "last Tuesday"; });
    EXPECT_EQ(stage.count->text, "1");
    EXPECT_EQ(stage.timer->text, "15 : 00");
}

// The first loss starts a fresh period, whatever old start is stored. The second loss, 600 seconds
// later, must not restart it: after 290 more seconds 890 have passed, and the last 10 complete the
// 900.
TEST(LivesClock, OnlyTheFirstLossStartsTheWait) {
    ClockStage stage(5, 5000);
    CountTimer::Instance().DecreaseLive();
    stage.pass(600);
    CountTimer::Instance().DecreaseLive();
    stage.pass(290);
    EXPECT_EQ(stage.count->text, "3");
    stage.pass(10);
    EXPECT_EQ(stage.count->text, "4");
}

// After a day's step back, 900 seconds are enough for a life; measured from the old start it would
// take 87,300.
TEST(LivesClock, SettingTheClockBackWhilePlayingNeverLengthensTheWait) {
    ClockStage stage(2, 0);
    stage.pass(-86400);
    EXPECT_EQ(stage.count->text, "2");
    stage.pass(900);
    EXPECT_EQ(stage.count->text, "3");
}

TEST(LivesClock, WhileTheGameRunsEveryPeriodThatHasPassedBringsALife) {
    const struct {
        int lives;
        UtcTime passed;
        const char *count, *timer;
    } cases[]{{2, 3600, "5", "Full"}, {1, 2000, "3", "11 : 40"}, {3, 900, "4", "15 : 00"}};
    // From one life, 2000 seconds give two more with 200 left over, so 700 remain: 11 : 40.
    for (const auto& each : cases) {
        ClockStage stage(each.lives, 0);
        stage.pass(each.passed);
        EXPECT_EQ(stage.count->text, each.count) << each.passed;
        EXPECT_EQ(stage.timer->text, each.timer) << each.passed;
    }
}

TEST(LivesClock, AClaimedGameGivesTwoLivesAndAGrantMakesLossesFree) {
    ClockStage stage(1, 0);
    GameConfigs2015::ClaimedSuccessEvent.raise();
    EXPECT_EQ(stage.count->text, "3");

    // During the grant the label reads Full although three lives are stored, so the stored count
    // is checked apart from the label.
    prefs().setString(CountTimer::freeLivesKey, formatUtc(wallClock()));
    CountTimer::Instance().DecreaseLive();
    stage.pass(0);
    EXPECT_EQ(CountTimer::storedLives(), 3);
    EXPECT_EQ(stage.count->text, "Full");
}

TEST(LivesPage, ARefillIsPaidOnceOrLeadsToTheCoinStore) {
    struct Case {
        int lives, coins, livesAfter, coinsAfter;
        const char* wayOut;
    };
    // A refill costs 100 coins. With 250 coins the double tap must leave 150, not 50; five lives
    // cost nothing, and 99 coins lead to the store. The button in wayOut proves which page is
    // open.
    for (const Case& each : {Case{4, 100, 5, 0, "LivesClose"}, Case{1, 250, 5, 150, "LivesClose"},
                             Case{5, 150, 5, 150, "LivesClose"}, Case{4, 99, 4, 99, "LS_PUR_Close"}}) {
        MapGame game({{livesKey, each.lives}, {coinsKey, each.coins}});
        game.openMap();
        game.click("LivesButton");
        game.wait(1);
        game.tap("RefillLives");
        game.tap("RefillLives");
        game.wait(3);
        EXPECT_EQ(CountTimer::storedLives(), each.livesAfter);
        EXPECT_EQ(StoreManager::SHOWCOINS(), each.coinsAfter);
        EXPECT_FALSE(LController::isEnabled);

        game.click(each.wayOut);
        game.untilButton("Level1");
        EXPECT_TRUE(LController::isEnabled);
    }
}

// On its way to the coin store the page shrinks away, and the back key passes it by: with nothing else open, it asks.
// Pressed on the way, the back key asks nothing: the store takes the press when it comes, and closes.
TEST(LivesPage, OnItsWayToTheCoinStoreTheBackKeyGoesToTheStore) {
    MapGame game({{livesKey, 4}, {coinsKey, 99}});
    game.openMap();
    game.click("LivesButton");
    game.wait(1);
    game.click("RefillLives");
    game.wait(0.3f);
    game.key(Key::Back);
    game.wait(0.5f);
    EXPECT_FALSE(game.canTap("ExitNo"));
    game.wait(3);
    EXPECT_FALSE(game.canTap("ExitNo"));
    EXPECT_FALSE(game.canTap("LS_PUR_Close"));
    EXPECT_TRUE(game.canTap("Level1"));
    EXPECT_TRUE(LController::isEnabled);
}

TEST(LivesPage, WithNoLifeLeftItOpensWithTheMapAndInPlaceOfAnyLevel) {
    MapGame game({{livesKey, 0}});
    game.untilScene("LevelSelection");
    game.wait(3);
    EXPECT_FALSE(game.canTap("Level1"));

    // The second round starts by closing the lives page that the first opener brought up.
    for (const char* opener : {"Level1", "DailyChallenge"}) {
        game.click("LivesClose");
        game.click("FreeDownloadClose");
        game.click(opener);
        game.wait(2);
        EXPECT_TRUE(game.canTap("RefillLives"));
        EXPECT_FALSE(game.canTap("TR_Play"));
    }
}

}  // namespace
}  // namespace tarnwick
