/*
 * Builds a list from prefabs of ten buttons and checks its numbering, its stacking and the ends of
 * its scroll.
 */
#include "shell/map/level_list.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace tarnwick {
namespace {

TEST(LevelList, StacksNumberedButtonsAndScrollsBetweenItsEnds) {
    Stage stage([](Object& root) {
        auto& list = root.addChild("List").add<LevelSelection>();
        list.obj = {"Rung", [](Object& rung) {
                        for (int button = 0; button < 10; ++button) rung.addChild("Button");
                    }};
        list.totallevels = 25;
        list.totalobjectsinprefab = 10;
        list.reqdisttootherprefab = 4;
        list.finalval = 3;
    });
    stage.step();
    const Object& list = *findObject("List");
    // 25 levels at ten a prefab take three prefabs. Button 21 is the first of the third, which
    // lies two spacings of 4 up, at 8.
    EXPECT_EQ(list.children().size(), 3u);
    EXPECT_EQ(list.find("21")->position().y, 8);

    stage.drag({270, 100}, {270, 900});
    // Both drags are 800 pixels long and must stop exactly at an end, -9 and then 0.
    EXPECT_EQ(list.position().y, -9);
    stage.drag({270, 900}, {270, 100});
    EXPECT_EQ(list.position().y, 0);
}

}  // namespace
}  // namespace tarnwick
