/*
 * Runs whole scenes for long stretches and measures what is on show: poses, drawn areas, camera
 * offsets and the count of live objects. A test makes a Game, which it leads through the map or
 * the menu, or a Level built from rows of text, then moves time on with wait and looks the scene's
 * objects up by name, by component or through statics such as PopUpNavigator::obj. Those statics
 * are read only once the Game or Level exists. Two helpers carry the liveliness tests: one
 * flattens a shown object into points, the other compares two such lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "driver/start_level.h"
#include "level/mascots.h"
#include "online/game_configs.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/lights.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/screens/logo.h"
#include "shell/screens/pop_up_navigator.h"
#include "support/drawn_area.h"
#include "support/game.h"
#include "support/level.h"

// The characters and the motions in their places in the game.
namespace tarnwick {
namespace {

// Three rows of four cells, shared by the tests that need a running level but no particular board.
const std::vector<std::string> smallBoard{"r r g r", ". . . .", ". . . ."};

// Where every shown part of the object is.
void notePose(const Object& object, std::vector<Vec3>& pose) {
    // A hidden object returns before its children are visited, so its whole branch adds nothing. A
    // part that appears or vanishes changes the length of the list and so counts as a change of
    // pose.
    if (!object.isShown()) return;
    // A point off the origin is recorded because turning or scaling an object in place would leave
    // its origin where it was, while {1, 1, 0} moves.
    pose.push_back(object.toWorld({1, 1, 0}));
    for (const auto& child : object.ownedChildren()) notePose(*child, pose);
}

// Passes when ten minutes add no live objects and the character still moves at the end. The ASSERT
// leaves only this helper, so the calling test goes on to its next step even when the character is
// missing.
void expectLivelyForTenMinutes(Driver& driver, const std::string& character) {
    SCOPED_TRACE(character);
    driver.wait(15);
    // The baseline is taken after 15 seconds, so that what a scene creates while opening is part
    // of it. An animation that left one object behind per round would lift the later count above
    // it.
    const int objects = driver.liveObjects();
    driver.wait(600);
    EXPECT_LE(driver.liveObjects(), objects);

    // Looked up after the long wait, so the pointer cannot refer to an object that was replaced
    // during it.
    const Object* shown = findObject(character);
    ASSERT_TRUE(shown);
    std::vector<Vec3> before, after;
    notePose(*shown, before);
    driver.wait(0.2f);
    notePose(*shown, after);
    // One moved part is enough to make the lists differ; a character frozen in its last frame
    // gives two equal lists.
    EXPECT_NE(before, after);
}

TEST(Screens, TheMapAndTheTitleKeepMovingWithoutGrowing) {
    Game game;
    game.openMap();
    expectLivelyForTenMinutes(game, "MapWalker");
    loadScene("Menu");
    expectLivelyForTenMinutes(game, "CheeringMonkey");
}

TEST(Screens, ALevelAndItsResultPagesKeepMovingWithoutGrowing) {
    {
        // This scope ends the won level before the lost one is built, since both are reached
        // through the same statics.
        Level won({.score = "1"}, smallBoard);
        expectLivelyForTenMinutes(won, "Monkey");
        PopUpNavigator::obj->ShowLeveComplete();
        expectLivelyForTenMinutes(won, "CheeringMonkey");
    }
    Level lost({}, smallBoard);
    PopUpNavigator::obj->ShowLevelFail();
    expectLivelyForTenMinutes(lost, "SadMonkey");
}

TEST(Screens, TheWheelsSlowLightsBlinkOnceItIsOpened) {
    Game game;
    game.openMap();
    game.click("SpinWheelBtn");
    game.wait(2);
    const Object& light = findComponent<LightEffect>()->object();
    // Exactly 1 and then exactly 0 demand a full swing in that order; a light that only dimmed to
    // 0.1 would fail the second wait.
    game.until([&] { return light.opacity == 1; }, "light", 4);
    game.until([&] { return light.opacity == 0; }, "dark", 4);
}

TEST(Screens, TheMonkeyStandsClearOfAFullBoard) {
    Level level({}, std::vector<std::string>(9, ". . . . . . . . ."));
    // Half a cell below the centre of cell {0, 0} is the board's lower edge, which relies on that
    // cell lying in the bottom row and on y growing upwards.
    const float boardBottom = level.cell({0, 0}).position.y - level.gm().size / 2;
    const Object& head = *monkeyAnims::obj->object().find("monkey_head");
    EXPECT_LT(head.get<SpriteRenderer>()->bounds().max().y, boardBottom);
}

TEST(Screens, TheGoalCardFitsItsGoalsAndTheBearStandsClearOfTheCounter) {
    for (const int height : {960, 1260}) {
        for (const int number : {1, 2, 50, 70, 105}) {
            SCOPED_TRACE(testing::Message() << "level " << number << " at 540x" << height);
            Game game({.width = 540, .height = height});
            turnOffHelp(game);
            startLevel(game, number);
            game.wait(0.5f);
            const WinningConditions& referee = *WinningConditions::obj;
            const Bounds card = drawnArea(*findObject("CollectGamePanel")->parent(), true);
            // Both ends start beyond any real coordinate, so the first shown slot sets them. With
            // no slot shown they would keep these values, and both gap checks below would fail
            // instead of passing unnoticed.
            float leftmost = 1e9f, rightmost = -1e9f;
            for (const Ref<Object>& slot : referee.CollectObjBoards) {
                if (!slot->isShown()) continue;
                const Bounds inset = drawnArea(*slot);
                leftmost = std::min(leftmost, inset.min().x);
                rightmost = std::max(rightmost, inset.max().x);
            }
            // The card may stand out past its outermost goals by less than half a slot on either
            // side: with slots 60 wide, a gap of 25 passes and one of 35 fails.
            const float slotWidth = drawnArea(*referee.CollectObjBoards.front()).size.x;
            EXPECT_LT(leftmost - card.min().x, slotWidth / 2);
            EXPECT_LT(card.max().x - rightmost, slotWidth / 2);

            const Bounds counter = drawnArea(*findObject("MovesCounter"));
            EXPECT_LT(card.max().x, counter.min().x);
            // A level without a bear has nothing more to measure, so only the card is checked
            // there.
            if (!GameManager::mee->Fox) continue;
            const Bounds bear = drawnArea(*GameManager::mee->Fox);
            // The two boxes may overlap by less than 12: with the counter ending at 300, the bear
            // may begin at 289 but not at 288.
            EXPECT_GT(bear.min().x, counter.max().x - 12) << "the bear covers the counter";
            EXPECT_LE(bear.max().x, screenSize().x);
        }
    }
}

TEST(Screens, TheFailPageSaysWhyClearOfTheBrokenBranch) {
    Level lost({}, smallBoard);
    PopUpNavigator::obj->ShowLevelFail();
    lost.wait(1.5f);
    const std::vector<Label*> labels = findComponents<Label>();
    const auto words = std::ranges::find_if(labels, [](const Label* label) {
        // Matching the start leaves the rest of the sentence free to vary, and the shown check
        // passes over a hidden label with the same words.
        return label->text.starts_with("You didn't reach the goal") && label->object().isShown();
    });
    // Fatal, because the iterator is dereferenced below and end() must not be.
    ASSERT_NE(words, labels.end());
    const Bounds text = drawnArea((*words)->object());
    for (const char* art : {"Ledge", "SadMonkey"}) {
        const Bounds drawn = drawnArea(*findObject(art));
        // y grows upwards, so the art's lowest edge is held against the top of the words: words
        // reaching up to 100 need art that begins above 104.
        EXPECT_GT(drawn.min().y, text.max().y + 4) << art << " reaches down to the words";
    }
}

TEST(Screens, TheLollipopShakesTheViewAsItLandsAndLeavesNothingBehind) {
    Level level({}, smallBoard);
    const Object& camera = Camera::main()->object();
    const Object& lollipop = *BoosterStrip::obj->lolipopanim;
    // The second swing begins before the first has been put away.
    for (int swing = 0; swing < 2; ++swing) {
        // Each pass lasts 1.1 seconds. The jolt must be absent at 0.9 and present at 1.1, so the
        // landing falls in between, and the jolt of the first swing must have died away by 0.9
        // seconds into the second.
        BoosterStrip::obj->swingLollipop({});
        level.wait(0.9f);
        EXPECT_TRUE(lollipop.isShown());
        EXPECT_EQ(camera.jolt.position, Vec3(0));
        level.wait(0.2f);
        EXPECT_NE(camera.jolt.position, Vec3(0));
    }
    // This is 5.6 seconds after the second swing began, by when the lollipop must be hidden and
    // its sparks removed from the scene.
    level.wait(4.5f);
    EXPECT_FALSE(lollipop.isShown());
    EXPECT_FALSE(findObject("LollipopSparks"));
}

TEST(ShuffleBanner, ComesAndGoesUnlessTheLevelIsOver) {
    Level level({}, smallBoard);
    ShuffleAnimation& banner = ShuffleAnimation::Instance();
    // Held by reference, so each check reads the scale of its own moment.
    const Vec3& scale = banner.object().localScale;
    level.gm().start(banner.PlayAnim());
    level.wait(1.5f);
    EXPECT_EQ(scale, Vec3(1));
    level.wait(1.6f);
    EXPECT_EQ(scale, Vec3(0));

    // With the game over, a second run must leave the scale at the 0 where the first one ended.
    level.referee().isGameOver = true;
    level.gm().start(banner.PlayAnim());
    level.wait(1);
    EXPECT_EQ(scale, Vec3(0));
}

TEST(ShuffleBanner, KeepsApplyingTheSkipSwitchAfterItsSceneIsGone) {
    Game game;
    game.openMap();
    loadScene("Menu");
    game.wait(1);
    // Each value that must read as off follows a "1", so a message that was ignored would leave
    // the switch on and fail. The second "1" shows that it can be turned on again.
    for (const std::string value : {"1", "yes", "1", "2"}) {
        // load_string replaces the whole document and parses a copy of the text, so the temporary
        // string may end with this statement.
        gameConfigs::mee->xmlDoc->load_string(("<gameconfigs><skip On='" + value + "'/></gameconfigs>").c_str());
        game.callFromHost("SetSkipLevel");
        game.step();
        EXPECT_EQ(VexloLogoAnim::isSkipLeelbtn, value == "1") << value;
    }
}

}  // namespace
}  // namespace tarnwick
