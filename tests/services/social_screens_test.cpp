/*
 * Opens the map's social popups with planted friends, requests or scores, then reads the outcome
 * from the shown texts, the components and the static id lists. For the friend and request lists
 * the data goes into FBMainMenu before the button is pressed, while the score strip gets its
 * scores through the loader once its popup is up. The fixture's tests share one way in: a single
 * stored life, a launched game and an open map. The last two tests build their own game around a
 * loopback server, which either serves pictures or records the push request.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/count_timer.h"
#include "rules/engine/game_manager/game_manager.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/screens/level_complete_page.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/list_popup.h"
#include "shell/social/list_rows.h"
#include "shell/social/score_strip.h"
#include "shell/social/social_hub.h"
#include "support/loopback_server.h"
#include "support/online.h"
#include "support/pictures.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Strip = SliderControlHorizontal;

// Their ids count up from the first.
RawFriends friendsFrom(int firstId, int count) {
    // Starting at 4 with a count of 2 gives the ids "4" and "5", as strings. The name they share
    // is longer than a row shows and holds a two-byte letter, which puts the cutting of names to
    // the test.
    auto list = nlohmann::json::array();
    for (int id = firstId; id < firstId + count; ++id)
        list.push_back({{"id", std::to_string(id)}, {"first_name", "Zoë-Marguerite"}});
    return std::make_shared<nlohmann::json>(list);
}

// Scores fall by one from 9000, so the list is already in descending order. Of six friends "Pal 5"
// comes last, with 8995.
std::vector<FriendScore> scoresOf(int count) {
    std::vector<FriendScore> scores;
    for (int id = 0; id < count; ++id) scores.push_back({std::to_string(id), "Pal " + std::to_string(id), 9000 - id});
    return scores;
}

class SocialScreens : public testing::Test {
protected:
    void SetUp() override {
        // Stored before openMap launches the game, so that every test here starts from one life.
        // Later checks count from it: still 1 when nothing was accepted, 3 after two gifts.
        prefs().setInt(CountTimer::livesKey, 1);
        game.openMap();
        game.wait(3);
    }

    // The wait gives a popup time to open, close or change tabs, so callers can check the result
    // straight away.
    void press(const std::string& button) {
        game.click(button);
        game.wait(1);
    }

    template <class Box>
    void tapBox(int row) {
        // Rows count from 0, in the order findComponents gives them. Unlike press this does not
        // wait, so the checks after a tap expect the ids to have changed already.
        game.tap(findComponents<Box>().at(row)->object());
    }

    // Drags the open tab's rows as far up as they go, and gives how far that is.
    float scrollToEnd(const std::string& popup) {
        // Three strokes of 400 are meant to overshoot, so the result is the list's own limit and
        // not the length of the drag. A list that fits its window gives 0.
        for (int stroke = 0; stroke < 3; ++stroke) game.drag({200, 680}, {200, 280}, 40);
        return findObject(popup)->get<Scroll>()->ScrollArea->localPosition.y;
    }

    Game game;
};

TEST_F(SocialScreens, WithoutAnAccountBothListsOpenEmptyAndHaveAWayOut) {
    const std::array<const char*, 5> lists[]{
        {"Messages", "Nobody is asking", "Gifts", "No gifts", "ListClose"},
        {"Friends", "No friends here", "Playing", "None of your friends", "FriendsOK"},
    };
    // Each list is left twice, once by its own button and once by the Back key, and both ways must
    // free the map's buttons again.
    for (const auto& [opener, firstNotice, secondTab, secondNotice, wayOut] : lists) {
        SCOPED_TRACE(opener);
        press(opener);
        EXPECT_TRUE(game.showsText(firstNotice));
        EXPECT_FALSE(game.canTap("Setting_Btn"));
        press(secondTab);
        EXPECT_TRUE(game.showsText(secondNotice));
        press(wayOut);
        EXPECT_FALSE(FBMainMenu::IsFBPopupOpened);
        EXPECT_TRUE(game.canTap("Setting_Btn"));

        press(opener);
        EXPECT_TRUE(game.showsText(firstNotice));
        game.key(Key::Back);
        game.wait(1);
        // Back must be used up by the list. If it also reached the map, the quit question with its
        // ExitNo button would be up.
        EXPECT_FALSE(game.canTap("ExitNo"));
        EXPECT_FALSE(FBMainMenu::IsFBPopupOpened);
        EXPECT_TRUE(game.canTap("Setting_Btn"));
    }
    // Pressing the send and accept button on two empty tabs must hand out nothing, so the life
    // from SetUp is still the only one.
    for (const char* button : {"Messages", "SendOrAccept", "Gifts", "SendOrAccept", "ListClose"}) press(button);
    EXPECT_EQ(CountTimer::storedLives(), 1);
}

TEST_F(SocialScreens, TickedRequestsAreHandledOnceAndTickedGiftsBecomeLives) {
    FBMainMenu& hub = FBMainMenu::Instance();
    hub.recentFBRequestsResult = "{}";
    // Two requests for a life, three gifts from one friend and an invitation. The last field tells
    // the three gifts apart, as name, id and kind are the same in them.
    hub.requestsDetails = {{"Bartholomew Jr", "1", "Life", "a"}, {"Bo", "2", "Life", "b"},
                           {"Cy", "3", "GaveLife", "c"},         {"Cy", "3", "GaveLife", "d"},
                           {"Cy", "3", "GaveLife", "e"},         {"Di", "4", "Invite", "f"}};
    press("Messages");
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Bartholome", "Asked for Life", "Send"}));
    // Rows start out ticked, so this tap takes the tick off Bo and leaves "1" as the one id to
    // send to.
    tapBox<SelectRequest>(1);
    EXPECT_THAT(FBMainMenu::SendLifeIds, ElementsAre("1"));
    press("SendOrAccept");
    // Of the six entries "a" has been handled. The 4 that remain in the count are Bo's request and
    // Cy's three gifts, without the invitation.
    EXPECT_EQ(findComponent<FBMessageButton>()->CounterTxt->text, "4");

    press("Gifts");
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Gave you a Life", "Accept"}));
    // Takes the tick off gift "c". Accepting "d" and "e" then raises the lives from 1 to 1 + 2 =
    // 3.
    tapBox<SelectRequest>(0);
    press("SendOrAccept");
    EXPECT_EQ(CountTimer::storedLives(), 3);
    EXPECT_FALSE(hub.RequestPopup);

    press("Messages");
    // What was unticked must still be there on reopening, and what was handled must not come back:
    // "b" is left of the requests and "c" of the gifts.
    EXPECT_THAT(FBMainMenu::SendRequestIds, ElementsAre("b"));
    EXPECT_THAT(FBMainMenu::AcceptRequestIds, ElementsAre("c"));
}

TEST_F(SocialScreens, FriendsStandInTwoColumnsAndEachTabKeepsItsOwnTicks) {
    FBMainMenu::invitableFriends = friendsFrom(1, 3);
    FBMainMenu::friends = friendsFrom(4, 2);
    press("Friends");
    std::vector<Vec2> places;
    for (GetImage* row : findComponents<GetImage>()) places.emplace_back(row->object().localPosition);
    EXPECT_EQ(places, (std::vector<Vec2>{{0, 0}, {-2.5f, 0}, {0, -0.8f}, {-2.5f, -0.8f}, {0, -1.6f}}));
    // Eight characters of the name, which take nine bytes. A cut after eight bytes would lose the
    // "g".
    EXPECT_THAT(game.texts(), testing::Contains("Zoë-Marg"));

    // The second row is id "2", which loses its tick on the first tab.
    tapBox<SelectThis>(1);
    press("Playing");
    // With everything ticked the button clears the tab and then offers "Select All". It must leave
    // the other tab's ids alone, where just "2" is missing.
    press("SelectAll");
    EXPECT_TRUE(game.showsText("Select All"));
    EXPECT_THAT(FBMainMenu::AskLifeIds, IsEmpty());
    EXPECT_THAT(FBMainMenu::InvitionIds, UnorderedElementsAre("1", "3", "4", "5"));

    press("ListClose");
    press("Friends");
    // Ticks last only while the popup is open. Opening it again ticks everyone on both tabs.
    EXPECT_THAT(FBMainMenu::InvitionIds, UnorderedElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(FBMainMenu::AskLifeIds, UnorderedElementsAre("4", "5"));
}

TEST_F(SocialScreens, AListScrollsAsFarAsItsRowsReachAndTheMapBehindStaysPut) {
    FBMainMenu::invitableFriends = friendsFrom(1, 3);
    FBMainMenu::friends = friendsFrom(4, 12);
    press("Friends");
    // Here 3 + 12 = 15 friends make eight lines and scroll by 1.5. The 12 on the next tab make six
    // lines, which fit and must not move.
    EXPECT_NEAR(scrollToEnd("FriendListPopup"), 1.5f, 0.01f);
    press("Playing");
    EXPECT_EQ(scrollToEnd("FriendListPopup"), 0);
    press("ListClose");

    FBMainMenu::Instance().requestsDetails.assign(8, {"Ada", "1", "Life", "a"});
    press("Messages");
    // Eight requests scroll by three rows' worth: 3 * 1.05 = 3.15 when the popup has just opened,
    // and 3 * 1.5 = 4.5 after a visit to the gifts tab.
    EXPECT_NEAR(scrollToEnd("RequestsListPopup"), 3 * 1.05f, 0.01f);
    press("Gifts");
    press("Requests");
    EXPECT_NEAR(scrollToEnd("RequestsListPopup"), 3 * 1.5f, 0.01f);

    // The list is still open here, so a sideways drag must not reach the level camera.
    const float mapX = LController::obj->levelCam->localPosition.x;
    game.drag({500, 60}, {20, 60});
    EXPECT_EQ(LController::obj->levelCam->localPosition.x, mapX);
}

TEST_F(SocialScreens, TheScoreStripIsDraggedBetweenItsEndsAndGoesWithThePopup) {
    LoadThisLevel::lvlnum = 1;
    TargetBoard::obj->ShowElements(1);
    game.wait(2);
    parseScoreLoaderScript& loader = *parseScoreLoaderScript::obj;
    EXPECT_EQ(loader.LevelNo, 1);
    // No tiles exist until scores arrive. They are handed to the loader directly, as the fixture's
    // game has no server to ask.
    EXPECT_FALSE(Strip::mee->itemsCreated);

    loader.receiveScores(scoresOf(2));
    game.wait(0.2f);
    game.drag({500, 904}, {20, 904});
    // Two tiles need no scrolling, so a drag to the left must end where the strip began, at its
    // upper limit.
    EXPECT_EQ(Strip::mee->sliderpage->position().x, Strip::mee->maxXLimit);

    loader.receiveScores(scoresOf(6));
    game.wait(0.2f);
    // The second delivery replaces the first. Were the tiles added to the old ones, there would be
    // 2 + 6 = 8.
    EXPECT_EQ(findComponents<LevelTile>().size(), 6u);
    EXPECT_FALSE(game.showsText("Pal 5"));
    for (int stroke = 0; stroke < 3; ++stroke) game.drag({500, 904}, {20, 904});
    EXPECT_EQ(Strip::mee->sliderpage->position().x, Strip::mee->minXLimit);
    EXPECT_TRUE(game.showsText("Pal 5"));

    press("TR_Close");
    // The loader outlives the popup, so an answer can still reach it after closing. It must not
    // build tiles over the map.
    loader.receiveScores(scoresOf(6));
    game.wait(0.2f);
    EXPECT_THAT(findComponents<LevelTile>(), IsEmpty()) << "Scores that come late show nothing";
    EXPECT_TRUE(game.canTap("Messages"));
}

TEST(FriendPictures, AreDecodedOffTheMainLoopAndNeverFromAnErrorPage) {
    LoopbackServer server;
    server.serve("/ada.png", pngOf(256));
    // The body is a picture but the status is 404, so it has to be the status that keeps it from
    // being shown.
    server.serve("/bo.png", tinyPng(), 404);
    Game game({.network = NetworkMode::On});
    game.openMap();
    game.wait(3);
    auto list = nlohmann::json::array();
    for (const auto& [id, path] : {std::pair{"1", "/ada.png"}, {"2", "/bo.png"}})
        list.push_back({{"id", id}, {"first_name", "Ada"}, {"picture", {{"data", {{"url", server.url(path)}}}}}});
    FBMainMenu::invitableFriends = std::make_shared<nlohmann::json>(list);
    FBMainMenu::friends = std::make_shared<nlohmann::json>(nlohmann::json::array());
    game.tap("Friends");
    // Waits for a moment when decoding is under way while the game still steps. The Friends button
    // is tapped without a pause so that this moment is not missed.
    game.until([] { return picturesBeingDecoded() > 0; }, "a picture to be decoded elsewhere");
    finishRequests(game);

    std::map<std::string, Sprite> shown;
    for (const GetImage* row : findComponents<GetImage>()) shown[row->ID] = row->FriendImg->sprite;
    EXPECT_EQ(shown.at("1").size(), Vec2(256));
    EXPECT_EQ(shown.at("2"), Sprite("icons/avatar"));
    // Just the picture that arrived is kept by id. The failed one leaves no entry, and its row
    // shows the stock avatar.
    EXPECT_THAT(FBMainMenu::friendImages, ElementsAre(testing::Key("1")));
}

TEST(BeatenFriend, ThePopupTellsTheFriendOnceAndLeadsOnToTheMap) {
    LoopbackServer server;
    Level level({.number = 13, .settings = {.network = NetworkMode::On, .pushUrl = server.url()}}, oneLineBoard);
    level.gm().score = 4321;
    PopUpNavigator::obj->ShowLeveComplete();
    level.wait(5);
    EXPECT_EQ(parseScoreLoaderScript::obj->LevelNo, 13);

    // These must be set before LC_Close is clicked, as that click leads on to the popup that shows
    // them. Names appear there up to the first space: "Zoë" and "Bo".
    GameStateManager::Username = "Zoë O&Day";
    Strip::beatedPersonName = "Bo Peep";
    Strip::beatedScore = "4000";
    Strip::beatedPushtoken = "a+b/c=";
    LcAnim::IsFBscoreBeated = true;
    level.click("LC_Close");
    level.wait(2);
    EXPECT_THAT(level.texts(), testing::IsSupersetOf({"Zoë", "Bo", "4000"}));
    level.until([&] { return !server.requests().empty(); }, "the push request");

    level.click("FBpopup_close");
    EXPECT_FALSE(LcAnim::IsFBscoreBeated);
    level.openMap();
    // Counted after the popup has closed and the map is open, so that a second push sent on the
    // way would be noticed.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // Every value is percent-encoded as UTF-8. A bare "&" in the name would start a new parameter,
    // and a bare "+" in the token could be read as a space. The score is the player's 4321, not
    // the friend's 4000.
    EXPECT_EQ(server.requests()[0].target,
              "/mobilegames/pushwoosh_tarnwick.php"
              "?histoken=a%2Bb%2Fc%3D&hisname=Zo%C3%AB%20O%26Day&hisscore=4321&hislevel=13");
}

}  // namespace
}  // namespace tarnwick
