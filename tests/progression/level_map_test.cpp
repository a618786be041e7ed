/*
 * Plays the level map through its buttons: scrolling, the walk after a win, the level start popup,
 * the other pages and the settings. MapGame stores the given progress before the map opens; tests
 * then tap, drag and read LController, TargetBoard and ModalStack. A win is not played but set up
 * by returnFromWinning, after which the reloaded map walks on and opens the next level's popup by
 * itself. Waits matter throughout, since popups take time to come in and canTap answers only for
 * the moment it is asked.
 */
#include <algorithm>
#include <functional>

#include "map_game.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/collider.h"
#include "presentation/modal_stack.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/booster_panel.h"
#include "shell/map/level_map.h"
#include "shell/map/target_page.h"
#include "support/drawn_area.h"

namespace tarnwick {
namespace {

bool isLocked(int level) {
    return MapGame::button(level).get<LoadThisLevel>()->isLocked;
}

int starsOn(int level) {
    int stars = 0;
    // Each shown star adds 1, so the sum tells how many are lit but not which.
    for (const char* star : {"Star1", "Star2", "Star3"}) stars += MapGame::button(level).find(star)->isShown();
    return stars;
}

// Tells whether a drag of 100 pixels to the left carries the camera more than 0.5 to the right.
// The drag is a real one: it leaves the map scrolled when it succeeds, and a map already at its
// far end would answer false.
bool dragMovesMap(Game& game) {
    const float before = LController::obj->levelCam->localPosition.x;
    game.drag({535, 300}, {435, 300});
    return LController::obj->levelCam->localPosition.x > before + 0.5f;
}

// Puts the game where winning the given level would leave it: winning 14 stores 15 as unlocked.
// The flags are raised before the reload, because the map that loads acts on them.
void returnFromWinning(MapGame& game, int level) {
    prefs().setInt(unlockedKey, level + 1);
    WinningConditions::Maxlevelplayed = LController::isnextClicked = true;
    game.reloadMap();
}

TEST(LevelMap, ShowsTheStoredProgressAndOpensOnlyUnlockedLevels) {
    MapGame game({{unlockedKey, 5}});
    // Four marks for five levels: the x counts as no stars, and so does level 5, which lies past
    // the end of the string. Written before the map opens, so that its buttons show it.
    prefs().setString(StoreManager::levelstarsStr, "321x");
    game.openMap();
    EXPECT_TRUE(MapGame::walkerIsOn(5));
    EXPECT_EQ((std::vector{starsOn(1), starsOn(2), starsOn(3), starsOn(4), starsOn(5)}), (std::vector{3, 2, 1, 0, 0}));

    // With 5 unlocked, level 6 is the nearest locked one.
    game.click("Level6");
    game.wait(2);
    EXPECT_FALSE(game.canTap("TR_Play"));

    game.click("Level2");
    game.untilButton("TR_Play");
    EXPECT_EQ(TargetBoard::obj->levelno_text->text, "Level 2");
    // Level 2 has the second mark, a 2, so its second star is lit and its third is not.
    EXPECT_TRUE(TargetBoard::obj->star2->isShown());
    EXPECT_FALSE(TargetBoard::obj->star3->isShown());
    game.click("TR_Play");
    game.untilScene("InGame");
    EXPECT_EQ(KovoLevelParserXML::currentLevel, 2);
}

TEST(LevelMap, ADragScrollsWithinTheEndsAndOpensNoLevel) {
    MapGame game({{unlockedKey, 7}});
    game.openMap();
    game.wait(2);
    const LController& map = *LController::obj;
    // The drag begins on an unlocked level's button, where a plain tap would open the popup.
    const Vec2 start = *game.reach(MapGame::button(7));
    game.drag(start, start - Vec2{200, 0});
    const float released = map.levelCam->localPosition.x;
    game.wait(3);
    // The finger has been up for three seconds, so the further movement is the map gliding on
    // after the release.
    EXPECT_GT(map.levelCam->localPosition.x, released);
    EXPECT_FALSE(game.canTap("TR_Play"));

    // The swipes are more than the map needs to reach either end. Exact equality then demands that
    // it stops right at MinVal and MaxVal, without passing them.
    for (int swipe = 0; swipe < 20; ++swipe) game.drag({20, 200}, {520, 200});
    EXPECT_EQ(map.levelCam->localPosition.x, map.MinVal);
    for (int swipe = 0; swipe < 40; ++swipe) game.drag({520, 200}, {20, 200});
    EXPECT_EQ(map.levelCam->localPosition.x, map.MaxVal);
}

TEST(LevelMap, TheWheelTheArrowKeysAndAnUpwardDragScrollItToo) {
    // Level 30 leaves the map room to scroll both ways.
    MapGame game({{unlockedKey, 30}});
    game.openMap();
    game.wait(2);
    // A reference, so it follows the camera through the pushes below.
    const float& x = LController::obj->levelCam->localPosition.x;
    struct Push {
        const char* what;
        std::function<void()> push;
        int towardsTheEnd;  // 1 when the map scrolls on towards the later levels.
    };
    const Push pushes[]{
        {"the wheel towards the player", [&] { game.wheel(-3); }, 1},
        {"the wheel away", [&] { game.wheel(3); }, -1},
        {"the right key", [&] { game.key(Key::Right); }, 1},
        {"the left key", [&] { game.key(Key::Left); }, -1},
        {"the down key", [&] { game.key(Key::Down); }, 1},
        {"an upward drag",
         [&] {
             game.drag({270, 500}, {270, 300});
         },
         1},
        {"a downward drag",
         [&] {
             game.drag({270, 300}, {270, 500});
         },
         -1},
    };
    for (const Push& push : pushes) {
        // Each push begins where the one before left the map, so the starting place is read
        // afresh.
        const float before = x;
        push.push();
        game.wait(1);
        // Multiplying by the direction lets one check serve both ways: a move from 5 to 4 with -1
        // gives 1, which is above 0.3.
        EXPECT_GT((x - before) * static_cast<float>(push.towardsTheEnd), 0.3f) << push.what;
    }
    EXPECT_FALSE(game.canTap("TR_Play"));
}

TEST(LevelMap, StaysStillUnderTheFriendsTheMessagesAndTheQuitQuestion) {
    const std::vector<std::pair<const char*, std::function<void(Game&)>>> covers{
        {"the friends list", [](Game& game) { game.click("Friends"); }},
        {"the messages", [](Game& game) { game.click("Messages"); }},
        {"the quit question", [](Game& game) { game.key(Key::Back); }},
    };
    for (const auto& [what, cover] : covers) {
        SCOPED_TRACE(what);
        MapGame game({{unlockedKey, 30}});
        game.openMap();
        game.wait(2);
        cover(game);
        game.wait(2);
        const float& x = LController::obj->levelCam->localPosition.x;
        const float before = x;
        // The inputs do not cancel out: the wheel ends with one turn more towards the later
        // levels, the keys with two, and both drags go the same way. A map that was not held would
        // end somewhere else.
        game.wheel(-3);
        game.wheel(3);
        game.wheel(-3);
        for (const Key key : {Key::Right, Key::Down, Key::Left, Key::Right}) game.key(key);
        game.drag({520, 500}, {20, 300});
        game.drag({270, 700}, {270, 300});
        game.wait(1);
        EXPECT_EQ(x, before);
    }
}

TEST(LevelMap, AfterAWinTheWalkerHopsOnAndNothingElseOpensMeanwhile) {
    MapGame game;
    game.openMap();
    returnFromWinning(game, 14);
    EXPECT_TRUE(MapGame::walkerIsOn(14));
    // By now the walker has arrived, but level 15 is still locked and its popup not yet up. This
    // is the gap in which a tap could open another popup.
    game.wait(1.8f);
    EXPECT_TRUE(MapGame::walkerIsOn(15));
    EXPECT_TRUE(isLocked(15));
    EXPECT_FALSE(game.canTap("SpinWheelBtn"));
    EXPECT_FALSE(game.canTap("DailyChallenge"));

    game.untilButton("TR_Play");
    EXPECT_FALSE(isLocked(15));
    EXPECT_EQ(TargetBoard::obj->levelno_text->text, "Level 15");
}

// The walk ends at the next level's popup, which takes a press of the back key made on the way, and closes.
TEST(LevelMap, TheBackKeyDuringTheWalkAfterAWinGoesToTheLevelsPopup) {
    MapGame game;
    game.openMap();
    returnFromWinning(game, 14);
    game.wait(0.5f);
    game.key(Key::Back);
    game.wait(0.5f);
    // ExitNo belongs to the quit question, which must appear neither at once nor after the walk.
    EXPECT_FALSE(game.canTap("ExitNo"));
    game.wait(4);
    EXPECT_FALSE(game.canTap("ExitNo"));
    EXPECT_TRUE(MapGame::walkerIsOn(15));
    // The text after << is evaluated only when the check fails, so front() is called only on a
    // stack that holds a name. On an empty one it would be undefined.
    EXPECT_TRUE(ModalStack::empty()) << ModalStack::names().front();
    EXPECT_TRUE(game.canTap("Setting_Btn"));
}

TEST(LevelMap, StaysUsableOnceTheLastLevelIsWonAndHidesSpareButtons) {
    MapGame game;
    game.openMap();
    // Lowered before the reload, so the map that comes back ends at 30. The win then stores 31, a
    // level past the end: the walker must stay, no popup may open and button 31 must be hidden.
    LController::totallevels = 30;
    returnFromWinning(game, 30);
    game.wait(4);
    EXPECT_TRUE(MapGame::walkerIsOn(30));
    EXPECT_FALSE(MapGame::button(31).isShown());
    EXPECT_FALSE(game.canTap("TR_Play"));

    // The last level can still be opened by hand.
    game.click("Level30");
    game.untilButton("TR_Play");
}

TEST(LevelMap, AnnouncesEachPowerOnceBeforeTheWalkerGoesOn) {
    const std::pair<int, const char*> notices[]{
        {5, "lollypop"}, {7, "Zip Zap"}, {9, "Grid Bomb"}, {11, "Color Ball"}, {12, "Swapper"}};
    // One game serves all the powers, so what has been announced is remembered from one win to the
    // next.
    Game fresh;
    fresh.openMap();
    for (const auto& [won, power] : notices) {
        prefs().setInt(unlockedKey, won + 1);
        // The same win is returned from twice. The first time the notice is up after two seconds
        // and still holds the walker on the won level; the second time there is no notice and the
        // walker has already left.
        for (const bool firstTime : {true, false}) {
            WinningConditions::Maxlevelplayed = LController::isnextClicked = true;
            loadScene(sceneName::map);
            fresh.wait(2);
            EXPECT_EQ(fresh.showsText(power), firstTime) << power;
            EXPECT_EQ(MapGame::walkerIsOn(won), firstTime) << power;
            fresh.untilButton("TR_Play");
            // With or without a notice, the way ends at the next level's popup: after winning 5 it
            // is level 6.
            EXPECT_EQ(TargetBoard::LevelNo, won + 1);
        }
    }
}

TEST(LevelStartPopup, BoosterSlotsUnlockWithProgress) {
    // The slots open at levels 4, 11 and 12. Levels 3 and 10 lie just below a threshold and show
    // that none opens early.
    for (const auto& [unlocked, slots] : {std::pair{3, "---"}, {4, "+--"}, {10, "+--"}, {11, "++-"}, {12, "+++"}}) {
        MapGame game({{unlockedKey, unlocked}});
        game.openMap();
        const TargetBoard& board = *TargetBoard::obj;
        std::string open;
        for (const auto& button : {board.B_plus1, board.B_plus2, board.B_plus3})
            open += button->activeSelf() ? '+' : '-';
        EXPECT_EQ(open, slots) << unlocked;
    }
}

TEST(LevelStartPopup, ClosingItForgetsTheChosenBoostersAndTheirTicks) {
    MapGame game({{unlockedKey, 14}, {StoreManager::BOOSTER_KEY2, 2}});
    game.openMap();
    game.click("Level14");
    game.wait(2);
    const TargetBoard& board = *TargetBoard::obj;
    EXPECT_TRUE(board.BS_PlusImg2->isShown());
    EXPECT_EQ(board.Booster3_plustext->text, "2");
    game.tap(*board.B_plus3);
    game.wait(1);
    // The third button acts on the booster stored under BOOSTER_KEY2. A chosen one reads back as
    // 2, a forgotten one as 0.
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 2);

    game.click("TR_Close");
    game.click("Level14");
    game.wait(2);
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 0);
    const Object& tick = *SelectedBoosterAnim::obj->RightMark_V;
    // The tick counts as gone either when it is hidden or when it has shrunk to nothing.
    EXPECT_FALSE(tick.isShown() && tick.localScale.x > 0);
}

// In every frame of its coming in, what the popup draws over its title and its stars is the same with its booster
// tray as without it.
TEST(LevelStartPopup, ItsTitleAndStarsComeInUncovered) {
    MapGame game({{unlockedKey, 5}});
    prefs().setString(StoreManager::levelstarsStr, "3333");
    game.openMap();
    game.tap("Level2");
    const TargetBoard& board = *TargetBoard::obj;
    Object& tray = *TargetPage::obj->Board2;
    // Counts the drawn items, labels left out, that overlap the title or one of the star places.
    // The zones are measured on each call, because the popup is moving.
    const auto overTitleAndStars = [&] {
        std::vector<Bounds> zones{drawnArea(*board.levelno_text->object().parent())};
        for (const Ref<Object>& star : {board.star1, board.star2, board.star3})
            zones.push_back(drawnArea(*star->parent()));
        DrawList list;
        list.collect(*Camera::main());
        return std::ranges::count_if(list.items(), [&](const DrawList::Item& item) {
            // An item is a unit square placed by its pose, so moving that square gives the area it
            // covers.
            const Bounds area = item.pose.apply(Bounds{{}, {1, 1}});
            return !item.label && std::ranges::any_of(zones, [&](const Bounds& zone) { return zone.overlaps(area); });
        });
    };
    int framesIn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        if (!board.LS_TargetBoard->isShown()) continue;
        ++framesIn;
        const auto drawn = overTitleAndStars();
        // Both counts come from the same frame, with no step between them, so they can differ only
        // by what the tray draws over the zones. The opacity is put back before the next frame.
        tray.opacity = 0;
        const auto withoutTray = overTitleAndStars();
        tray.opacity = 1;
        EXPECT_EQ(drawn, withoutTray) << "frame " << framesIn;
    }
    // Frames without the popup are skipped above, so this makes sure that enough of the 120 were
    // really compared.
    EXPECT_GT(framesIn, 60);
}

// After a win the popup opens by itself, and its play button comes last. A press where it will be waits for it; one
// elsewhere on the popup starts nothing.
TEST(LevelStartPopup, APressWhereThePlayButtonWillBeWaitsForIt) {
    MapGame game;
    game.openMap();
    game.click("Level1");
    game.untilButton("TR_Play");
    game.wait(1);
    // The places are noted on a popup that has fully come in, because later the play button cannot
    // be located before it appears.
    const Vec2 play = game.reach(*findObject("TR_Play")).value();
    const Vec2 target = game.onScreen(Vec2(TargetBoard::obj->target_Score->object().position()));
    game.click("TR_Close");
    game.wait(1);

    // The press that starts nothing goes first, since the other one leaves the map for the level.
    for (const auto& [pressedAt, startsTheLevel] : {std::pair{target, false}, {play, true}}) {
        returnFromWinning(game, 14);
        // The board has almost reached its place, yet the play button cannot be tapped. The press
        // has to fall into this interval, and the ASSERT makes sure that it does.
        game.until([] { return TargetPage::obj->Board1->localPosition.x > -0.1f; }, "the popup");
        ASSERT_FALSE(game.canTap("TR_Play"));
        game.touch(pressedAt);
        game.wait(3);
        // After three seconds the level may still be loading or already be there; either counts as
        // started.
        EXPECT_EQ(sceneChangeUnderWay() || loadedSceneName() == sceneName::level, startsTheLevel);
    }
}

TEST(MapPopups, EachHoldsTheMapStillAndGivesItBack) {
    // The last name on each road closes the page and the ones before it lead there. The games page
    // opened from the settings is closed by the settings' own button.
    const std::vector<const char*> roads[]{
        {"Level1", "TR_Close"},
        {"CoinsPlus", "LS_PUR_Close"},
        {"LivesButton", "LivesClose"},
        {"DailyChallenge", "ChallengeClose"},
        {"SpinWheelBtn", "Spin_Close"},
        {"Setting_Btn", "Setting_Close"},
        {"Setting_Btn", "About_Btn", "About_Close"},
        {"Setting_Btn", "Moregames", "Setting_Close"},
    };
    for (const auto& road : roads) {
        // The name before the last is the button that opened the page, which tells the two-step
        // roads apart.
        SCOPED_TRACE(road[road.size() - 2]);
        MapGame game;
        game.openMap();
        for (std::size_t i = 0; i + 1 < road.size(); ++i) game.click(road[i]);
        game.wait(2);
        EXPECT_FALSE(dragMovesMap(game));
        EXPECT_FALSE(game.canTap("Level1"));

        game.click(road.back());
        game.wait(3);
        EXPECT_TRUE(game.canTap("Level1"));
        EXPECT_TRUE(game.canTap("Setting_Btn"));
        // Checked last, because a successful drag leaves the map scrolled and could carry Level1
        // out of reach.
        EXPECT_TRUE(dragMovesMap(game));
    }
}

TEST(LevelMap, TheWalkersFeetTakeNoTapAndADragFromThemScrollsTheMap) {
    MapGame game({{unlockedKey, 7}});
    game.openMap();
    game.wait(2);
    const LController& map = *LController::obj;
    const Vec2 feet = game.onScreen(findObject("Feet")->get<Collider>()->bounds().centre);
    const float before = map.levelCam->localPosition.x;
    // The touch lands on the collider of the feet. Had they taken it, the map would have stayed
    // where it was.
    game.drag(feet, feet - Vec2{200, 0});
    EXPECT_GT(map.levelCam->localPosition.x, before + 0.5f);
    EXPECT_FALSE(game.canTap("Feet"));
}

TEST(LevelMap, TheTopBarTakesATapOnATallScreenToo) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(testing::Message() << "540x" << height);
        MapGame game({}, 1, {.width = 540, .height = height});
        game.untilScene("LevelSelection");
        game.untilButton("Level1");
        game.wait(2);
        for (const char* name : {"CoinsPlus", "LivesButton", "Setting_Btn"}) EXPECT_TRUE(game.canTap(name)) << name;
        // A friends list opened and closed again parks where it covers nothing either.
        game.click("Friends");
        game.wait(2);
        // The back key closes the friends list here.
        game.key(Key::Back);
        game.wait(2);
        EXPECT_TRUE(game.canTap("Setting_Btn"));
    }
}

TEST(MapPopups, TheNoticeTheExitPageAndTheHelpHoldTheMapStillToo) {
    // Level 6 is reached but the lollipop's notice is stored as not yet given, so the map comes up
    // with the notice over it. That is why the test waits for the scene alone before its first
    // checks.
    MapGame game({{unlockedKey, 6}, {StoreManager::LOLIPOP_UNLOCK_LVL_STR, 0}});
    game.untilScene("LevelSelection");
    EXPECT_FALSE(game.canTap("Level5"));
    EXPECT_FALSE(dragMovesMap(game));

    // Level5 can be tapped again once the notice has gone, which leaves the map free for the exit
    // page.
    game.untilButton("Level5");
    game.key(Key::Back);
    EXPECT_FALSE(dragMovesMap(game));
    game.click("ExitNo");

    game.click("Setting_Btn");
    game.click("LS_Help");
    game.wait(2);
    EXPECT_FALSE(dragMovesMap(game));
}

TEST(SettingsPanel, TheSwitchesAreStoredAndShownAgain) {
    const std::pair<std::string, const char*> switches[]{
        {"Sound", "skey"}, {"Music", "mkey"}, {"Hints", "Hintkey"}, {"Notific", "NotifKey"}};
    MapGame game;
    game.openMap();
    // The button ending in _On is there while a switch is on, so tapping it stores 0, and _Off
    // stores 1. The order matters: the second pass finds its _Off buttons only if the reloaded map
    // has read back the zeros of the first.
    for (const auto& [button, stored] : {std::pair{"_On", 0}, {"_Off", 1}}) {
        game.click("Setting_Btn");
        for (const auto& [name, key] : switches) {
            game.click(name + button);
            // The default of -1 keeps a key that was never written from passing as 0.
            EXPECT_EQ(prefs().getInt(key, -1), stored) << name;
        }
        game.reloadMap();
    }
}

// Each page that holds the map puts itself on the stack as it opens, over any page that it opens from, and takes itself
// off as it closes; the map is free again only once the last has gone.
TEST(LevelMap, EachPageThatHoldsItLeavesNothingBehindWhenItCloses) {
    using Names = std::vector<std::string>;
    const struct {
        Names open, pages, close;
    } cases[]{
        {{"Setting_Btn"}, {"settings"}, {"Setting_Close"}},
        {{"Setting_Btn", "About_Btn"}, {"settings"}, {"About_Close"}},
        {{"LivesButton"}, {"lives"}, {"LivesClose"}},
        {{"CoinsPlus"}, {"coin store"}, {"LS_PUR_Close"}},
        {{"Level1"}, {"level start"}, {"TR_Close"}},
        {{"DailyChallenge"}, {"challenges"}, {"ChallengeClose"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pages.back());
        MapGame game({{coinsKey, 1000}});
        game.openMap();
        ASSERT_TRUE(ModalStack::empty()) << ModalStack::names().front();
        for (const std::string& button : each.open) {
            game.click(button);
            game.wait(1);
        }
        // Compares the whole stack in order, so a page that was entered twice would fail as well.
        EXPECT_EQ(ModalStack::names(), each.pages);
        EXPECT_FALSE(LController::isEnabled);
        for (const std::string& button : each.close) {
            game.click(button);
            game.wait(1);
        }
        EXPECT_TRUE(ModalStack::empty()) << ModalStack::names().front();
        EXPECT_TRUE(LController::isEnabled);
    }
}

// The map with a level's popup open has several cameras, among them the scenery's and the overlays'. Walked
// once for all of them, each sees just what it sees when it is collected alone, to the last bit of each place.
TEST(LevelMap, EachCameraSeesTheSameInOneWalkForAll) {
    MapGame game({{unlockedKey, 5}});
    game.openMap();
    game.tap("Level2");
    // Thirty frames after the tap the popup is on its way, so its cameras have something to draw.
    for (int frame = 0; frame < 30; ++frame) game.step();
    const std::vector<const Camera*> cameras = DrawList::cameras();
    ASSERT_GE(cameras.size(), 3u);
    DrawList all;
    all.collect(cameras);
    const auto same = [](const DrawList::Item& a, const DrawList::Item& b) {
        return a.pose.xAxis == b.pose.xAxis && a.pose.yAxis == b.pose.yAxis && a.pose.origin == b.pose.origin &&
               a.pose.z == b.pose.z && a.color == b.color && a.image == b.image && a.region.left == b.region.left &&
               a.region.top == b.region.top && a.region.right == b.region.right && a.region.bottom == b.region.bottom &&
               a.blend == b.blend && a.label == b.label && a.sortingOrder == b.sortingOrder;
    };
    int seeing = 0;
    for (std::size_t camera = 0; camera < cameras.size(); ++camera) {
        DrawList alone;
        alone.collect(*cameras[camera]);
        // The lists are compared pairwise, so the drawing order must agree along with the items.
        // items(camera) takes the index of the camera in the list given to collect.
        EXPECT_TRUE(std::ranges::equal(all.items(camera), alone.items(), same)) << "camera " << camera;
        seeing += !alone.items().empty();
    }
    // Two empty lists are equal too, so at least two cameras must have drawn something for the
    // comparison to mean anything.
    EXPECT_GE(seeing, 2);
}

}  // namespace
}  // namespace tarnwick
