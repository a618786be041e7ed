/*
 * Checks the life of scenes, objects and components: when their callbacks run, what a scene change
 * or a failure leaves behind, and how pooled copies are reused. Witness components write each
 * callback into one list shared by the whole file, and the tests compare that list in order. Since
 * it outlives every test, a test empties it with takeHeard before the part that it measures.
 */
#include <gmock/gmock.h>

#include "platform/per_run.h"
#include "platform/reuse/pool.h"
#include "platform/scene/event.h"
#include "support/stage.h"
#include "support/test_driver.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

// Writes down each stage of its life, and does `onFrame` in its frames.
class Witness : public Component {
public:
    std::function<void()> onFrame;

private:
    void note(const char* what) const { heard.push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded() override { note("loaded"); }
    void onUpdate() override {
        if (onFrame) onFrame();
    }
};

// Hands over the list and leaves an empty one, so each check sees only what came after the last.
std::vector<std::string> takeHeard() {
    return std::exchange(heard, {});
}

TEST(ComponentLife, BeginsOnceTheSceneIsWholeOrWhenFirstShown) {
    takeHeard();
    Stage stage([](Object& root) {
        root.addChild("a").add<Witness>();
        Object& hidden = root.addChild("hidden");
        hidden.addChild("late").add<Witness>();
        hidden.setActive(false);
        // A template instantiated while the scene is being built waits like the rest: its
        // callbacks come only after the whole build.
        instantiate({"b", [](Object& b) { b.add<Witness>(); }});
        EXPECT_THAT(heard, IsEmpty());
    });
    EXPECT_THAT(takeHeard(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));
    // The search by name passes over what is hidden, while find on the root below still reaches a
    // hidden child.
    EXPECT_EQ(findObject("late"), nullptr);

    Object& hidden = *sceneRoot().find("hidden");
    hidden.setActive(true);
    stage.step();
    // Hiding and showing again repeats only disable and enable; create and start come once in a
    // component's life.
    hidden.setActive(false);
    hidden.setActive(true);
    stage.step();
    EXPECT_THAT(takeHeard(), ElementsAre("late create", "late enable", "late start", "late disable", "late enable"));
}

TEST(ComponentLife, DestructionWaitsForTheEndOfTheStep) {
    Ref<Witness> killer, victim;
    Stage stage([&](Object& root) {
        killer = root.addChild("killer").add<Witness>();
        victim = killer->object().addChild("victim").add<Witness>();
    });
    int victimFrames = 0;
    Event<> event;
    event.subscribe(*victim, [] { FAIL() << "a subscription outlived its subscriber"; });
    victim->onFrame = [&] { ++victimFrames; };
    victim->after(0.1f, [] { FAIL() << "a call outlived its owner"; });
    // The killer's frame comes first and marks both objects, yet the victim still gets its frame
    // in that step, hence the count of one. The victim is destroyed twice over, through its parent
    // and directly, but is heard to die once.
    killer->onFrame = [&] {
        killer->object().destroy();
        victim->object().destroy();
    };
    takeHeard();
    stage.wait(1);
    event.raise();

    EXPECT_EQ(victimFrames, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("killer disable", "victim disable", "killer destroy", "victim destroy"));
    // A handle to a dead object has to stay empty even when a new object takes over its slot.
    sceneRoot().addChild("takes the freed slot").add<Witness>();
    EXPECT_FALSE(killer || victim);
}

TEST(ComponentLife, ASceneChangeFromACallbackSparesWhatIsKept) {
    const auto first = [](Object& root) {
        root.addChild("old").add<Witness>().onFrame = [] {
            // Of two requests in one frame the first wins. It names the second scene by its alias,
            // so that scene is loaded and not "First" again.
            loadScene("Other name");
            loadScene("First");
        };
        Object& kept = root.addChild("kept");
        kept.add<Witness>();
        kept.keepAcrossScenes();
    };
    const auto second = [](Object& root) { root.addChild("new").add<Witness>(); };
    TestDriver game({{"First", first}, {.name = "Second", .build = second, .alias = "Other name"}});
    game.launch();
    takeHeard();
    game.step();

    EXPECT_EQ(loadedSceneName(), "Second");
    EXPECT_THAT(takeHeard(),
                ElementsAre("old disable", "old destroy", "new create", "new enable", "kept loaded", "new start"));
}

TEST(ComponentLife, ANullHandleAbandonsOnlyItsOwnCallback) {
    Stage stage;
    auto& component = sceneRoot().addChild("a").add<Component>();
    bool nextRan = false;
    // The empty handle throws when it is followed. The step still runs the other callback before
    // it passes the exception on, and the next step is quiet because the failed callback is not
    // tried again.
    component.after(0, [] { Ref<Object>()->destroy(); });
    component.after(0, [&] { nextRan = true; });
    EXPECT_THROW(stage.step(), DriverError);
    EXPECT_TRUE(nextRan);
    EXPECT_NO_THROW(stage.step());
}

TEST(ComponentLife, ATemplateThatFailsLeavesNothingBehind) {
    Stage stage;
    const int before = stage.liveObjects();
    const auto halfBuild = [](Object& object) {
        // The component is already added when the template fails, so its object must be taken away
        // without create or destroy ever being called.
        object.add<Witness>();
        throw std::runtime_error("a picture is missing");
    };
    takeHeard();
    EXPECT_THROW(instantiate({"half", halfBuild}), std::runtime_error);
    stage.step();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stage.liveObjects(), before);
}

// A reference to a value that starts at 0 and is set back to 0 whenever a level is about to be
// built.
int& leftBehind = perLevel(0);

// Dirties the level's state as its scene is torn down.
class LastWord : public Component {
    void onDestroy() override { leftBehind = 7; }
};

TEST(LevelScope, ALevelIsBuiltFromItsStartingValuesAndOtherScenesKeepThem) {
    std::vector<int> seenAtBuild;
    const auto scene = [&seenAtBuild](const char* name, bool level) {
        return SceneDefinition{.name = name,
                               .build =
                                   [&seenAtBuild](Object& root) {
                                       seenAtBuild.push_back(leftBehind);
                                       root.addChild("Last").add<LastWord>();
                                   },
                               .level = level};
    };
    TestDriver driver({scene("Map", false), scene("Level", true)});
    driver.launch();
    // Every scene leaves a 7 as it is torn down. The reset for a level therefore has to fall
    // between the end of the old scene and the build of the new one: earlier, and the level would
    // find the 7.
    for (const char* next : {"Level", "Map", "Map", "Level", "Level"}) {
        loadScene(next);
        driver.step();
    }
    // Each scene's own last word is what the next one finds, unless the next is a level.
    EXPECT_THAT(seenAtBuild, ElementsAre(0, 0, 7, 7, 0, 0));
}

TEST(Object, KeepsItsPlaceInTheWorldUnderANewParent) {
    Stage stage;
    Object& parent = sceneRoot().addChild("parent", {1, 2, 3});
    parent.setScale(2);
    parent.localRotation.z = 90;
    Object& child = sceneRoot().addChild("child", {1, 4, 0});
    // The child stands {0, 2} from its parent. Turned back by 90 degrees that is {2, 0}, and
    // halved for the scale of 2 it is {1, 0}. The depth is only subtracted, 0 - 3 = -3, and not
    // scaled.
    child.setParent(&parent);

    EXPECT_NEAR(child.localPosition.x, 1, 1e-5);
    EXPECT_NEAR(child.localPosition.y, 0, 1e-5);
    EXPECT_EQ(child.localPosition.z, -3);
    EXPECT_NEAR(child.localScale.x, 0.5f, 1e-5);
    EXPECT_NEAR(child.position().y, 4, 1e-5);
}

TEST(Pool, ReusesACopyAfreshAndForgetsItsEarlierReturn) {
    Stage stage;
    const Template spark{"Spark", [](Object& object) { object.setScale(2); }};
    Pool& pool = Pool::named("Particles");
    Object& first = pool.spawn(spark, {});
    EXPECT_EQ(first.name, "Spark001");
    first.setScale(9);
    pool.despawnAfter(first, 1);
    pool.despawn(first);
    // The second return must not count, or the two spawns below would both hand out the first
    // copy.
    pool.despawn(first);

    EXPECT_EQ(&pool.spawn(spark, {3, 0, 0}), &first);
    EXPECT_EQ(pool.spawn(spark, {}).name, "Spark002");
    // Two seconds outlast the return that was due after one. It belonged to the copy's earlier
    // use, so the copy must still be shown, with the template's scale of 2 in place of the 9.
    stage.wait(2);
    EXPECT_TRUE(first.isShown());
    EXPECT_EQ(first.localScale.x, 2);
    EXPECT_EQ(first.position().x, 3);
}

}  // namespace
}  // namespace tarnwick
