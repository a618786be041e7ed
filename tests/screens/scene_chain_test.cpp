/*
 * Drives a simulated game from scene to scene and samples what the screen shows on the way, frame
 * by frame where a single dark frame would matter. Where a test changes a stored or static
 * setting, it does so before the scene that reads it comes up, and then waits for a scene by name.
 * The last two tests need no game and put a few components on a bare Stage instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "presentation/fade_image.h"
#include "shell/screens/about_page.h"
#include "shell/screens/loading.h"
#include "support/game.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(SceneChain, LaunchLeadsThroughLogoAndLoadingToTheMap) {
    for (const int music : {1, 0}) {
        Game game;
        prefs().setInt("mkey", music);
        game.untilScene("Logo");
        game.untilScene("Loading");
        // The same number is the stored setting and the expected count: with 1 the logo's sound is
        // heard exactly once, with 0 not at all.
        EXPECT_THAT(game.sounds(), Contains("effects/logo").Times(music));
        EXPECT_FALSE(findObject("LaunchBar"));

        game.until([] { return sceneLoadProgress() >= 0.5f; }, "half of the load");
        game.step();
        // The text runs ahead of the raw progress: a step past 0.5 it reads 57%, and just past 0.9
        // it is already at 100%.
        EXPECT_TRUE(game.showsText("57%"));
        game.until([] { return sceneLoadProgress() > 0.9f; }, "nearly all of the load");
        EXPECT_TRUE(game.showsText("100%"));

        game.untilScene("LevelSelection");
        EXPECT_LT(gameTime(), 6.5);
    }
}

TEST(SceneChain, TheFadeAndTheWheelCoverAChangeAndGoWithIt) {
    Game game;
    game.openMap();
    const auto covered = [] { return findObject("Fade") != nullptr || findComponent<loadRotater>() != nullptr; };
    game.click("Setting_Btn");
    game.wait(1);
    game.tap("Setting_HomeBT");
    game.until(sceneChangeUnderWay, "the change of scene");
    EXPECT_TRUE(FadeImage::Instance->object().isShown());
    EXPECT_TRUE(findComponent<loadRotater>());

    game.untilScene("Menu");
    EXPECT_FALSE(covered());
    // The opening need not be waited for.
    game.tap("Menu_Play");
    game.wait(0.6f);
    EXPECT_EQ(loadedSceneName(), "LevelSelection");
    EXPECT_FALSE(covered());
}

// Left behind the fade, the map comes up out of its dark; the title, left without it, lets the map up at once.
TEST(SceneChain, ANewSceneComesUpNoDarkerThanTheOldOneWasLeft) {
    Game game;
    game.openMap();
    const auto darkness = [] {
        float dark = 0;
        for (const char* veil : {"Dusk", "Dawn"})
            if (const Object* found = findObject(veil); found && found->isShown())
                dark = std::max(dark, found->opacity);
        return dark;
    };
    // The darkness of the old scene's last frame, and the most of the new one's first half second.
    const auto across = [&](const std::string& to) {
        float left = darkness();
        // The right side of the "or" runs only while the old scene is still loaded, so left keeps
        // the last sample before the change; the comma then yields false to go on waiting.
        game.until([&] { return loadedSceneName() == to || (left = darkness(), false); }, to);
        // Sampled before the first step, so that the frame of arrival counts too.
        float cameUp = darkness();
        for (int frame = 0; frame < 30; ++frame) {
            game.step();
            cameUp = std::max(cameUp, darkness());
        }
        return std::pair{left, cameUp};
    };
    game.click("Setting_Btn");
    game.wait(1);
    game.tap("Setting_HomeBT");
    const auto [leftTheMap, titleCameUp] = across("Menu");
    EXPECT_GT(leftTheMap, 0.9f);
    EXPECT_GT(titleCameUp, 0.9f);
    EXPECT_LE(titleCameUp, leftTheMap);

    game.wait(1);
    game.tap("Menu_Play");
    const auto [leftTheTitle, mapCameUp] = across("LevelSelection");
    EXPECT_EQ(leftTheTitle, 0);
    EXPECT_EQ(mapCameUp, 0) << "a dark frame between the title and the map";
}

TEST(SceneChain, TheLoadingScreenForgetsItsTargetAndAWaitSceneMovesOn) {
    Game game;
    Loading::LoadScene = "Menu";
    game.untilScene("Menu");
    // Had the target stayed, the next pass through the loading screen would end at the title
    // again.
    EXPECT_EQ(Loading::LoadScene, "LevelSelection");

    WaitScene::NextScene = "LevelSelection";
    sceneRoot().addChild("Stop").add<WaitScene>();
    game.wait(0.6f);
    EXPECT_EQ(loadedSceneName(), "LevelSelection");
}

TEST(LoadingIndicator, CountsUpToThreeDots) {
    Ref<Label> label;
    Stage stage([&](Object& root) {
        label = root.addChild("Text").add<Label>();
        root.addChild("Ring").add<loadRotater>().loadingTxt = label;
    });
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        stage.wait(0.25f);
        // The set drops repeats and sorts a shorter text before one that it begins, which gives
        // the order expected below.
        seen.insert(label->text);
    }
    EXPECT_THAT(seen, ElementsAre("Loading.", "Loading..", "Loading..."));
}

TEST(Scroller, FollowsADragWithinItsBounds) {
    Ref<Object> text;
    Stage stage([&](Object& root) { text = root.addChild("Text", {0, 12, 0}).add<Pivra>().object(); });
    stage.step();
    EXPECT_EQ(text->position().y, 11);
    stage.drag({270, 400}, {270, 440});
    EXPECT_NEAR(text->position().y, 9, 0.01);
    // The drag of 40 moved the text by 2, so 500 would take it 25 further; it stops at 7.
    stage.drag({270, 400}, {270, 900});
    stage.step();
    EXPECT_EQ(text->position().y, 7);
}

}  // namespace
}  // namespace tarnwick
