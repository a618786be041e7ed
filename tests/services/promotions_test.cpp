/*
 * Follows the promotions of one configuration from their entries to the pictures that are fetched
 * and the links that are opened. The fixture serves the pictures itself, hands the configuration
 * straight to the loader, has a host call build the tiles and then opens the map. The tests built
 * on it start with the first pictures already asked for and answered.
 */
#include <fmt/core.h>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "shell/map/target_board.h"
#include "support/online.h"
#include "support/pictures.h"

namespace tarnwick {
namespace {

// A game whose configuration promotes some others, not all of them properly.
struct Promotions : testing::Test {
    Promotions() {
        server.serve("/one.jpg", tinyPng());
        server.serve("/two.jpg", "not a picture");
        // One frame, so that the loader behind mee is there before it is given the text.
        game.step();
        gameConfigs::mee->xmlparseNSetData(fmt::format(R"(<gameconfigs>
            <store Host="https://shop.example"/> <gamepngs FolderLocation=""/> <moregamepngs FolderLocation="{0}/"/>
            <moregame packageID="a/one"/> <moregame packageID="noslash"/> <moregame/> <moregame packageID="b/two"/>
            <newgame packageID="a/one"/> <newgame packageID="b/two"/>
            <DownLoadFreegame FreegameImg="{0}/one.jpg" FreegameLink="https://free.example"/>
            <exitpopupimg img="{0}/one.jpg" linkto="https://exit.example"/>
        </gameconfigs>)",
                                                       server.url()));
        game.callFromHost("setMoreGames");
        game.openMap();
        // The configuration asks for the pictures of its promotions as soon as it is read.
        finishRequests(game);
    }

    // Declared before the game and so destroyed after it: the server is there for as long as the
    // game may ask.
    LoopbackServer server;
    Game game{{.network = NetworkMode::On}};
};

TEST_F(Promotions, TilesPosterAndExitPictureOpenTheirLinks) {
    game.click("Setting_Btn");
    game.click("Moregames");
    game.untilButton("1");
    finishRequests(game);
    // Of the four entries, the one without a slash and the one without a packageID get no tile.
    // That leaves 0 for a/one and 1 for b/two.
    EXPECT_FALSE(game.canTap("2"));
    game.click("1");
    game.click("Setting_Close");
    game.wait(2);

    TargetBoard::obj->ShowFreeDownloadGames();
    game.click("DownlaodFreeGame");
    game.key(Key::Back);  // It closes the poster's page, and then asks.
    game.wait(1);
    game.key(Key::Back);
    game.wait(0.1f);
    finishRequests(game);
    game.click("ExitPromotion");
    EXPECT_EQ(game.openedUrls(),
              (Texts{"https://shop.example/us/app/b/two", "https://free.example", "https://exit.example"}));
}

TEST_F(Promotions, EachGameIsOfferedForLivesOnce) {
    for (const auto& [offered, hasPoster] : {std::pair{"a/one", true}, {"b/two", false}, {"", false}}) {
        // With the claim forgotten a new offer can be made; newgames still holds the games already
        // taken up, so the rounds give a/one, b/two and then nothing.
        prefs().deleteKey("CClaiming");
        game.callFromHost("onMenuPageAdEvent");
        finishRequests(game);
        EXPECT_EQ(GameConfigs2015::currenGame, offered);
        EXPECT_EQ(static_cast<bool>(GameConfigs2015::newGamePic), hasPoster);
        GameConfigs2015::downLoadNewGame();
    }
    EXPECT_EQ(prefs().getString("newgames"), "_a/one_b/two");
    EXPECT_EQ(game.openedUrls(), (Texts{"market://details?id=a/one&referrer=tarnwick_2lives",
                                        "market://details?id=b/two&referrer=tarnwick_2lives"}));
}

TEST_F(Promotions, APictureIsShownOnlyFromAGoodAnswerAndWithinItsSize) {
    const std::tuple<const char*, std::string, int, bool> answers[] = {
        {"an error page that is a picture", tinyPng(), 404, false},
        {"too large", pngOf(1025), 200, false},
        {"as large as may be", pngOf(1024), 200, true},
    };
    for (const auto& [what, picture, status, shown] : answers) {
        SCOPED_TRACE(what);
        // Replaces the answer at the address that the configuration already names.
        server.serve("/one.jpg", picture, status);
        prefs().deleteKey("newgames");
        game.callFromHost("onMenuPageAdEvent");
        finishRequests(game);
        // A failed picture does not withdraw the offer itself.
        EXPECT_EQ(GameConfigs2015::currenGame, "a/one");
        EXPECT_EQ(static_cast<bool>(GameConfigs2015::newGamePic), shown);
    }
}

TEST(NoPromotions, LeaveNoEmptyFrame) {
    Game game;
    game.openMap();
    // Both builders run on a configuration without entries: the page must show its text and no
    // tile, not even number 0.
    gameConfigs::mee->xmlparseNSetData("<gameconfigs/>");
    for (const char* builder : {"setMoreGames", "onMenuPageAdEvent"}) game.callFromHost(builder);
    game.click("Setting_Btn");
    game.click("Moregames");
    game.wait(1);
    EXPECT_TRUE(game.showsText("busy making more games"));
    EXPECT_FALSE(game.canTap("0"));
}

}  // namespace
}  // namespace tarnwick
