/*
 * Checks the offers that a player can take up: lives for watching a card, and other games named by
 * the configuration. The first test runs with and without a network; the others follow promoted
 * games from a configuration or an earlier claim.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/count_timer.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace tarnwick {
namespace {

TEST(WatchButton, LeadsToACardThatPaysOnceOrSaysThatThereIsNone) {
    for (const bool online : {true, false}) {
        Game game({.network = online ? NetworkMode::On : NetworkMode::Off});
        prefs().setInt(CountTimer::livesKey, 2);
        game.openMap();
        game.click("LivesButton");
        game.click("VideoBtn");
        // Exactly one of the two must hold: a network, or the message that there is nothing.
        EXPECT_NE(game.showsText("Nothing to watch"), online);
        EXPECT_FALSE(game.canTap("AdvertDone"));
        game.wait(12);
        if (online) game.click("AdvertDone");
        EXPECT_FALSE(game.showsText("Nothing to watch"));
        EXPECT_TRUE(game.canTap("LivesClose"));
        EXPECT_EQ(CountTimer::storedLives(), online ? 3 : 2);
    }
}

TEST(PromotedGames, FollowTheConfigurationWithoutAHost) {
    LoopbackServer server;
    server.serve("/config", fmt::format(R"(<gameconfigs><mpad need="false"/><promo need="false"/>
        <g1 st="0_0_0_0" admobid="" cbappid="" cbsecret=""/><skip lcaddelay="1" lfaddelay="1"/>
        <moregamepngs FolderLocation="{}/art/"/><moregame packageID="a/pond"/><newgame packageID="b/hive"/>
        </gameconfigs>)",
                                        server.url()));
    Game game({.network = NetworkMode::On, .configUrl = server.url("/config")});
    // The configuration is the first request and the poster the second, so back() is the poster.
    // Its name is the part of b/hive after the slash.
    game.until([&] { return server.requests().size() == 2; }, "the poster to be asked for");
    EXPECT_EQ(server.requests().back().target, "/art/hive.jpg");
    EXPECT_THAT(GameConfigs2015::allMoregamesLinkData, testing::ElementsAre(server.url("/us/app/a/pond")));
}

TEST(PromotedGames, AnOfferTakenUpEarlierFetchesNothingWithoutAPictureFolder) {
    Game game({.network = NetworkMode::On});
    // Stored before the first frame, so that the start finds it.
    prefs().setString("CClaiming", "a/pond");
    game.wait(0.1f);
    EXPECT_EQ(GameConfigs2015::currenGame, "a/pond");
    EXPECT_EQ(GameConfigs2015::getPngUrl("a/pond"), "");
}

}  // namespace
}  // namespace tarnwick
