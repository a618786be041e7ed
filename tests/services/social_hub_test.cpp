/*
 * Checks the social hub: its probe of the network, the pause it makes, and its handling of
 * friends' requests, lists, drawings and pictures. The probe matters beyond the hub, because the
 * refresh of the levels waits for its answer. Tests that need an answer step the game until the
 * HTTP client is idle, and only then look at the hub's state or at what the server was asked.
 */
#include "shell/social/social_hub.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/host/runtime.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_decoding.h"
#include "platform/storage/files.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/level_map.h"
#include "shell/social/score_strip.h"
#include "support/level.h"
#include "support/loopback_server.h"
#include "support/referee.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Returns once no request is under way, whether it was answered, refused or broken off.
void awaitAnswers(Driver& game) {
    game.until([&] { return !game.runtime().http->busy(); }, "the server");
}

TEST(SocialHub, TheProbeAsksItsOwnAddressOrElseTheLevelFiles) {
    struct Case {
        NetworkMode network;
        std::string probe, levels, asked;
        bool online;
    };
    // A probe address wins even if it fails: with /broken the levels at /up are not tried. With no
    // probe address the levels' one is asked, and with neither, or with the network off, no
    // request goes out.
    const Case cases[]{
        {NetworkMode::On, "/up", "/broken", "/up", true},      {NetworkMode::On, "", "/up", "/up", true},
        {NetworkMode::On, "/broken", "/up", "/broken", false}, {NetworkMode::On, "", "", "", false},
        {NetworkMode::Off, "/up", "/up", "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.probe + " or " + each.levels);
        LoopbackServer server;
        server.serve("/up", std::string(100'000, 'x'));
        server.serve("/broken", "sorry", 500);
        const auto address = [&](const std::string& path) { return path.empty() ? path : server.url(path); };
        Stage stage([](Object& root) { root.addChild("Hub").add<FBMainMenu>(); },
                    {.network = each.network, .levelsUrl = address(each.levels), .probeUrl = address(each.probe)});
        awaitAnswers(stage);

        EXPECT_EQ(FBMainMenu::IsInternetON, each.online);
        std::string asked;
        // Joined into one text, so that a second request would show, as in /up/up.
        for (const auto& request : server.requests()) asked += request.target;
        EXPECT_EQ(asked, each.asked);
    }
}

TEST(SocialHub, AProbeThatIsRefusedMeansOfflineButAPageThatOpensAndBreaksOffDoesNot) {
    LoopbackServer server;
    server.serveCutOff("/before-the-body", "x");
    server.serveCutOff("/within-the-body", std::string(100'000, 'x'));
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // when the probe is made.
    const std::pair<std::string, bool> cases[]{{LoopbackServer().url("/refused"), false},
                                               {server.url("/before-the-body"), true},
                                               {server.url("/within-the-body"), true}};
    for (const auto& [address, online] : cases) {
        SCOPED_TRACE(address);
        Stage stage({}, {.network = NetworkMode::On, .probeUrl = address});
        std::vector<bool> heard;
        // Nothing has been answered yet, so the listener must be kept; it is then called once,
        // after the flag has its value.
        FBMainMenu::whenProbed(FBMainMenu::Instance(), [&] { heard.push_back(FBMainMenu::IsInternetON); });
        ASSERT_TRUE(heard.empty());
        awaitAnswers(stage);
        EXPECT_THAT(heard, ElementsAre(online));
    }
}

TEST(SocialHub, TheLevelRefreshWaitsForTheProbe) {
    LoopbackServer server;
    server.serve("/probe", "here");
    Game game({.network = NetworkMode::On, .levelsUrl = server.url("/levels.xml"), .probeUrl = server.url("/probe")});
    game.launch();
    ASSERT_FALSE(FBMainMenu::IsInternetON);
    // Raised while the probe is still open, so the request for the levels must come after it. The
    // server has no /levels.xml, which makes no difference: the order is what counts.
    GameConfigs2015::UpdateXMLEvent.raise();
    awaitAnswers(game);

    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/probe");
    EXPECT_EQ(requests[1].target, "/levels.xml");
}

TEST(SocialHub, AProbeThatIsNeverAnsweredHoldsUpNeitherPlayNorQuitting) {
    LoopbackServer server;
    server.neverAnswer("/probe");
    Game game({.network = NetworkMode::On, .levelsUrl = server.url("/levels.xml"), .probeUrl = server.url("/probe")});
    game.until([&] { return !server.requests().empty(); }, "the probe");
    GameConfigs2015::UpdateXMLEvent.raise();
    game.wait(0.5f);

    EXPECT_TRUE(game.runtime().http->busy());
    // The refresh raised above is still held back, so the probe is the sole request. The levels
    // are there all the same.
    EXPECT_EQ(server.requests().size(), 1u);
    // The end of the test is a check too: the game is destroyed with its request still open.
    EXPECT_GT(LController::totallevels, 0);
}

TEST(SocialHub, ThePauseLastsASecondUnlessTheQuitBoardComesUp) {
    Level level({}, oneLineBoard);
    FBMainMenu::Instance().makeGamePause();
    level.wait(0.9f);
    EXPECT_TRUE(GameManager::gamePaused);
    level.wait(0.2f);
    EXPECT_FALSE(GameManager::gamePaused);

    FBMainMenu::Instance().makeGamePause();
    // The quit board takes over the pause, which then outlasts the second after which the first
    // one ended.
    level.key(Key::Back);
    level.wait(2);
    EXPECT_TRUE(GameManager::gamePaused);
}

TEST(SocialHub, AHandledInvitationIsSubtractedOnce) {
    Stage stage;
    stage.launch();
    FBMainMenu& hub = FBMainMenu::Instance();
    // Three requests of different kinds, told apart by their last field; the count goes from 3 to
    // 2, 1 and 0.
    hub.requestsDetails = {{"Ada", "1", "Invite", "a"}, {"Bo", "2", "Life", "b"}, {"Cy", "3", "GaveLife", "c"}};
    hub.recentFBRequestsResult = "{}";
    for (const auto& [handled, left] : {std::pair{"a", 2}, {"b", 1}, {"c", 0}}) {
        FBMainMenu::DeleteRequest({handled});
        EXPECT_EQ(hub.NoOfRequests(), left);
    }
}

TEST(SocialHub, EachFriendIsReadOnceAndAnEntryWithoutAnIdNotAtAll) {
    Stage stage;
    const auto entries = nlohmann::json::parse(R"([
        {"id": "7", "first_name": "Ada", "picture": {"data": {"url": "http://pictures.test/7"}}},
        {"first_name": "Nobody"}, 5, {"id": "8", "picture": 3}])");
    Util::GetFriendList(entries, false);
    // The second reading finds 7 and 8 already known, so nobody is added to the invitable friends.
    Util::GetFriendList(entries, true);

    EXPECT_THAT(parseScoreLoaderScript::AppFriendsIDAry, ElementsAre("7", "8"));
    EXPECT_EQ(FBMainMenu::PlayingFriends.at(0).ImageURL, "http://pictures.test/7");
    EXPECT_TRUE(FBMainMenu::InvitableFriends.empty());
    EXPECT_EQ(Util::GetPictureURL("me", 128, 128), "/me/picture?g&width=128&height=128&redirect=false");
}

TEST(SocialHub, ADrawingStaysOnlyWhileItIsDrawnEachStep) {
    struct Caption : Component {
        void onUpdate() override { Util::DrawSimpleText({100, 200}, {}, "Hello"); }
    };
    Stage stage([](Object& root) { root.addChild("Caption").add<Caption>(); });
    stage.wait(0.1f);
    const std::vector<Label*> labels = findComponents<Label>();
    // Several frames have drawn the text, yet a single label exists.
    ASSERT_EQ(labels.size(), 1u);
    const Vec2 place = Camera::main()->worldToScreen(labels[0]->object().position());
    EXPECT_NEAR(place.x, 100, 0.01f);
    EXPECT_NEAR(place.y, 200, 0.01f);

    // One step without a drawing is enough to remove the label.
    findComponent<Caption>()->setEnabled(false);
    stage.step();
    EXPECT_FALSE(findComponent<Label>());
}

TEST(SocialHub, AFriendWhosePictureFailsDoesNotGetThePreviousOneAndEachIsDecodedOffTheMainLoop) {
    LoopbackServer server;
    Stage stage({}, {.network = NetworkMode::On});
    const std::string file = app::dataFolder() + "/picture.png";
    stage.screenshot(file);
    server.serve("/good", readFile(file).value());
    server.serve("/junk", "no picture");
    // The two failures lie between two good pictures, so a picture carried over would show up
    // under 2 or 3.
    FBMainMenu::PlayingFriends = {{"1", "Ada", server.url("/good")}, {"2", "Bo", server.url("/missing")}};
    FBMainMenu::InvitableFriends = {{"3", "Cy", server.url("/junk")}, {"4", "Di", server.url("/good")}};

    FBMainMenu& hub = FBMainMenu::Instance();
    hub.startThread();
    int decodedElsewhere = 0;
    for (int picture = 0; picture < 4; ++picture) {
        hub.DownloadProfilePic();
        // Steps at least once, so that the download can start, and notes the highest number of
        // pictures in decoding; a number above 0 after a step means that the decoding did not
        // finish inside it.
        for (stage.step(); stage.runtime().http->busy() || picturesBeingDecoded() > 0; stage.step())
            decodedElsewhere = std::max(decodedElsewhere, picturesBeingDecoded());
        stage.wait(0.2f);
    }
    EXPECT_THAT(FBMainMenu::friendImages, ElementsAre(testing::Key("1"), testing::Key("4")));
    EXPECT_GT(decodedElsewhere, 0);
}

}  // namespace
}  // namespace tarnwick
