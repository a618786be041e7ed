/*
 * Checks what the game asks of its tracking and settings servers, and that bad answers do it no
 * harm. Each test points the game's addresses at a loopback server, lets the game launch or calls
 * its tracking entry points, then compares the recorded targets, the stored preference or the
 * game's state. Requests run in the background, so finishRequests has to come before the targets
 * are read.
 */
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "rules/engine/level/level_parser.h"
#include "support/online.h"

namespace tarnwick {
namespace {

TEST(Tracking, ReportsHaveTheirExactPathsAndEscapedValues) {
    LoopbackServer server;
    Game game({.network = NetworkMode::On, .trackingUrl = server.url(), .registrationUrl = server.url("/")});
    game.step();
    // Set before the calls below, since it goes into their addresses. Its space must arrive as
    // %20.
    gameConfigs::gamePackageID = "our game";
    game.callFromHost("installstore");
    gameConfigs::mee->clickstorePHP("a&b", "x=1");
    // The text is split at underscores: "from here" becomes download_from, "2/lives" becomes
    // d_type, and "dropped" is not sent.
    game.callFromHost("myreferrer", "from here_2/lives_dropped");
    // "no" must send nothing, the address goes out whole, and "list.of.xml" is reported as "list".
    for (const char* address : {"no", "a+b@example.org", "list.of.xml"}) game.callFromHost("OnEmail", address);
    finishRequests(game);
    // A superset is enough, because the launch may make requests of its own.
    EXPECT_THAT(targetsOf(server),
                testing::IsSupersetOf(
                    {"/gamedownload/installcount.php?gamesid=our%20game",
                     "/gamedownload/click.php?click_from=our%20game&click_to=a%26b&click_type=x%3D1",
                     "/gamedownload/download.php?download_from=from%20here&download_to=our%20game&d_type=2%2Flives",
                     "/apps/vexlo_emailid.php?emailid=a%2Bb%40example.org&gameno=1",
                     "/apps/vexlo_emailid.php?emailid=list&gameno=1"}));
    EXPECT_THAT(targetsOf(server), testing::Not(testing::Contains(testing::HasSubstr("emailid=no"))));
}

TEST(Tracking, AReferrerIsRetriedOnLaterLaunchesUntilItIsDelivered) {
    // Outlives the games in the loop, so what one launch stores is there for the next.
    const TempFolder folder;
    const struct {
        const char *referrer, *then;
        int status;
        std::size_t requests;
        // The rows build on each other. "ab" is neither sent nor stored, so the second call's
        // "friend" is taken. It fails with 500 twice and stays stored, is sent again in the third
        // launch, and success turns the entry into "yes". After that no referrer is sent.
        const char* stored;
    } launches[]{{"ab", "friend", 500, 1, "friend"},
                 {"friend", "a second call", 500, 1, "friend"},
                 {"", "a second call", 200, 1, "yes"},
                 {"another", "a second call", 200, 0, "yes"}};
    for (const auto& launch : launches) {
        LoopbackServer server;
        server.serve("/gamedownload/download.php", "", launch.status);
        Game game({.dataDir = folder.path(), .network = NetworkMode::On, .trackingUrl = server.url()});
        game.step();
        GameConfigs2015::mee->myreferrer(launch.referrer);
        GameConfigs2015::mee->myreferrer(launch.then);
        finishRequests(game);
        EXPECT_EQ(targetsOf(server),
                  Texts(launch.requests, "/gamedownload/download.php?download_from=friend&download_to="));
        EXPECT_EQ(prefs().getString("sentref"), launch.stored);
    }
}

// If a step or the quit waited for the silent server, this test would not end before the requests' time limits.
TEST(BadServers, NeitherStopTheGameNorHoldUpQuitting) {
    LoopbackServer server;
    server.serve("/error", "", 500);
    server.serveCutOff("/cut", R"({"RewardedAd": false})");
    server.neverAnswer("/silent");
    // This server is gone at the end of the statement, so nothing listens at its address any more
    // and connections are refused.
    const std::string refused = LoopbackServer().url("/gone");
    for (const std::string& url : {refused, server.url("/error"), server.url("/cut"), server.url("/silent")}) {
        SCOPED_TRACE(url);
        // Made anew for each address and destroyed at the end of the round, so quitting is tested
        // every time, before the server itself goes.
        Game game(
            {.network = NetworkMode::On, .configUrl = url, .levelsUrl = url, .probeUrl = url, .switchesUrl = url});
        game.openMap();
        EXPECT_TRUE(KovoLevelParserXML::GameIsReadyToplay);
        if (url.ends_with("/silent")) {
            // Proves that the request is still open when the game is destroyed, without which the
            // quit would show nothing.
            EXPECT_TRUE(game.runtime().http->busy());
        }
    }
}

}  // namespace
}  // namespace tarnwick
