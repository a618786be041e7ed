/*
 * Checks what the game writes to its preferences at its start and when the host calls it by name.
 * The start-up work needs a frame or so, which is why those tests wait a moment before they look.
 * The lifetime counters are one stored list of 18 numbers, changed through GSConfig::count.
 */
#include <gmock/gmock.h>

#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "support/game.h"

namespace tarnwick {
namespace {

constexpr UtcTime hour = 3600;

TEST(FirstRun, ValuesAreStoredOnceAndLaunchesCounted) {
    const TempFolder folder;
    for (const int launch : {1, 2}) {
        Game game({.dataDir = folder.path()});
        game.wait(0.1f);
        EXPECT_EQ(GameConfigs2015::isNewUser, launch == 1);
        EXPECT_EQ(prefs().getInt("gameOpenCount"), launch);
        // The first launch stores 3, and the loop then writes 7; the second launch must find the 7
        // instead of giving 3 again.
        EXPECT_EQ(prefs().getInt("Keys"), launch == 1 ? 3 : 7);
        EXPECT_EQ(prefs().getInt("CoinsEarned"), 10);
        EXPECT_EQ(prefs().getIntArray(GSConfig::countersKey), std::vector<int>(18));
        prefs().setInt("Keys", 7);
        game.step();
    }
}

TEST(FirstRun, AGrantOfFreeLivesEndsAfterItsHours) {
    const struct {
        std::optional<UtcTime> age;  // Nothing for a start that cannot be read.
        // In hours, 24 if absent. The end itself is outside: at 24 hours less 60 seconds the grant
        // stays, at exactly 24 it is gone.
        std::optional<float> limit;
        bool stays;
    } cases[]{
        {24 * hour - 60, {}, true}, {24 * hour, {}, false}, {30 * hour, 48.f, true},
        {3 * hour, 2.f, false},     {{}, {}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.age.value_or(-1));
        Game game;
        prefs().setString("GivenLives", each.age ? formatUtc(wallClock() - *each.age) : "last Tuesday");
        if (each.limit) prefs().setFloat("Limit", *each.limit);
        game.wait(0.1f);
        EXPECT_EQ(prefs().hasKey("GivenLives"), each.stays);
        // The first case stores no Limit and still expects the key, so the game adds one for a
        // grant that runs on.
        EXPECT_EQ(prefs().hasKey("Limit"), each.stays);
    }
}

TEST(HostCallbacks, BecomeStoredPreferences) {
    Game game;
    game.wait(0.1f);
    // The answer is matched by case: "Yes" leaves rated at false, and "yes" further down sets it
    // to true.
    game.callFromHost("OnRateClicked", "Yes");
    game.callFromHost("finishedSharingEvent", "cancelled");
    game.callFromHost("authenticationSucceededEvent", "player");
    EXPECT_EQ(prefs().getString("rated"), "false");
    EXPECT_FALSE(prefs().hasKey("gplussharedone"));
    EXPECT_EQ(prefs().getString("PGSSignedIn"), "player");

    game.callFromHost("OnRateClicked", "yes");
    game.callFromHost("finishedSharingEvent");
    game.callFromHost("userSignedOutEvent");
    EXPECT_EQ(prefs().getString("rated"), "true");
    EXPECT_EQ(prefs().getInt("gplussharedone"), 1);
    EXPECT_FALSE(prefs().hasKey("PGSSignedIn"));
}

TEST(HostCallbacks, OnlyWebAndStoreLinksAreOpened) {
    Game game;
    game.wait(0.1f);
    for (const char* link : {"", "file:///etc/passwd?", "; rm -rf ~ ", "https://example.com/games?a=1"}) {
        gameConfigs::menuAdClickLink = link;
        game.callFromHost("moreGames");
    }
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre("https://example.com/games?a=1&referrer=tarnwick"));
}

TEST(LifetimeCounters, AreLoadedBeforeTheirFirstWriteAndPadded) {
    Game game;
    // Stored before the first count, which must read them or it would write over 4, 5 and 6.
    prefs().setIntArray(GSConfig::countersKey, {4, 5, 6});
    GSConfig::count(Lifetime::BombsMade);
    GSConfig::count(Lifetime::IceBroken);

    // BombsMade is the third number, 6 to 7, and IceBroken the last of the 18, 0 to 1.
    std::vector<int> expected{4, 5, 7};
    expected.resize(18);
    expected.back() = 1;
    EXPECT_EQ(prefs().getIntArray(GSConfig::countersKey), expected);
}

TEST(LifetimeCounters, StartAgainWhenTheStoredTextIsDamaged) {
    Game game;
    prefs().setString(GSConfig::countersKey, "not Base64!");
    GSConfig::count(Lifetime::IceBroken);
    EXPECT_EQ(GSConfig::objCollectList().at(17), 1);
}

}  // namespace
}  // namespace tarnwick
