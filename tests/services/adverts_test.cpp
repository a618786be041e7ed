/*
 * Checks when adverts appear, what they pay and what the player's consent allows. Calls go in
 * through AD_Wrapper, the switches in RemoteConfigHandler bear on which kinds may show, and
 * AdController_Single tells what is on the screen. The AdvertClose button serves as the visible
 * sign of an advert.
 */
#include "online/adverts/advert_controller.h"
#include "online/adverts/advert_facade.h"
#include "online/adverts/advert_switches.h"
#include "platform/host/app.h"
#include "support/online.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

TEST(Adverts, OutOfTheBoxOnlyTheVideoButtonShowsOneAndItPaysAfterFiveSeconds) {
    Game game({.network = NetworkMode::On});
    prefs().setInt("GameLifes", 2);
    game.openMap();
    AD_Wrapper::instance->ShowInterstitial();
    AD_Wrapper::instance->ShowAppOpen();
    AD_Wrapper::instance->ShowBanner(AdvertPosition::Bottom);
    game.wait(1);
    EXPECT_FALSE(game.canTap("AdvertClose"));

    game.click("LivesButton");
    // The short view comes first: after 3 seconds the 2 lives are unchanged, after 5 there are 3.
    for (const auto& [watched, lives] : {std::pair{3.f, 2}, {5.f, 3}}) {
        game.click("VideoBtn");
        game.wait(watched);
        game.tap("AdvertClose");
        game.wait(6);
        EXPECT_EQ(prefs().getInt("GameLifes"), lives);
    }
}

TEST(Adverts, RemoteSwitchesReplaceOnlyTheValuesThatTheyName) {
    LoopbackServer server;
    server.serve("/switches", R"({"BannerAd": true, "RewardedAd": "yes", "MRECAd": true})");
    Game game({.network = NetworkMode::On, .switchesUrl = server.url("/switches")});
    finishRequests(game);
    const RemoteConfigHandler& switches = *RemoteConfigHandler::Instance;
    EXPECT_TRUE(switches.isInitialized && switches.BannerAd);
    // The answer gives RewardedAd a text instead of a boolean, and it stays off. MRECAd is
    // expected off as well although the answer says true, and InterstitialAd is not named at all.
    EXPECT_FALSE(switches.RewardedAd || switches.MRECAd || switches.InterstitialAd);
}

TEST(Adverts, ViewsComeAndGoAndTheLoadingScreenEndsInAnInterstitial) {
    Game game({.network = NetworkMode::On});
    game.openMap();
    RemoteConfigHandler& switches = *RemoteConfigHandler::Instance;
    // No switchesUrl is given here, so the test turns the kinds on by hand.
    switches.BannerAd = switches.MRECAd = switches.InterstitialAd = true;
    AD_Wrapper& facade = *AD_Wrapper::instance;
    const AdController_Single& controller = *AdController_Single::instance;

    facade.ShowBanner(AdvertPosition::Bottom);
    game.wait(1);
    EXPECT_TRUE(controller.IsBannerOnScreen() && game.canTap("AdvertClose"));
    facade.HideBanner();
    game.wait(0.1f);
    EXPECT_FALSE(controller.IsBannerOnScreen() || game.canTap("AdvertClose"));

    facade.ShowFakeLoading(true);
    game.wait(3);
    EXPECT_TRUE(controller.IsMrecOnScreen());
    // Three seconds in, the MREC view is up; after six it is gone and a single interstitial has
    // been counted.
    game.wait(3);
    EXPECT_FALSE(controller.IsMrecOnScreen());
    EXPECT_EQ(facade.interstitialCallCount, 1);
    game.click("AdvertClose");
    EXPECT_FALSE(game.canTap("AdvertClose"));

    EXPECT_TRUE(controller.IsAppOpenAdAvailable());
    // The advert's age is measured by the clock, so moving that past the timeout is enough to make
    // it unavailable.
    game.moveClock(AdController_Single::APPOPEN_TIMEOUT + 60);
    EXPECT_FALSE(controller.IsAppOpenAdAvailable());
}

TEST(Adverts, TheFirstFacadeStaysInServiceAndNeedsNothingElseToExist) {
    Stage stage(
        [](Object& root) {
            for (const char* name : {"First", "Second"}) root.addChild(name).add<AD_Wrapper>();
        },
        {.network = NetworkMode::On});
    stage.step();
    EXPECT_EQ(AD_Wrapper::instance->object().name, "First");
    AD_Wrapper::instance->ShowInterstitial();
    // The stage was given neither a controller nor switches, so the call must come back without
    // counting an interstitial.
    EXPECT_EQ(AD_Wrapper::instance->interstitialCallCount, 0);
}

TEST(Consent, IsAskedOnceAndOnlyAcceptanceLetsTheInstallBeReported) {
    for (const bool accept : {true, false}) {
        const TempFolder folder;
        LoopbackServer server;
        // A launch with nothing to ask must not count as an answer.
        Game({.dataDir = folder.path()}).wait(1);
        for (const bool first : {true, false}) {
            Game game({.dataDir = folder.path(), .network = NetworkMode::On, .analyticsUrl = server.url("/events")});
            game.wait(5);
            ASSERT_EQ(game.canTap("ConsentAccept"), first);
            // Adverts wait for the first answer; on the second launch they start without a
            // question.
            EXPECT_NE(AD_Wrapper::instance->adsInitialized, first);
            if (first) game.click(accept ? "ConsentAccept" : "ConsentDecline");
            game.wait(2);
            RemoteConfigHandler::Instance->AppOpenAd = true;
            // The advert shows after a refusal too; what the answer decides here is the report.
            AD_Wrapper::instance->ShowAppOpen();
            game.click("AdvertClose");
            finishRequests(game);
        }
        // Covers both launches, so an accepted install is reported once and not again on the
        // second.
        ASSERT_EQ(server.requests().size(), accept ? 1u : 0u);
        for (const auto& request : server.requests())
            EXPECT_EQ(request.method + request.target + " " + request.body, "POST/events event=App_First_Install");
    }
}

}  // namespace
}  // namespace tarnwick
