#include <gmock/gmock.h>

#include "driver/start_level.h"
#include "platform/host/window.h"
#include "support/game.h"

namespace tarnwick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each page is kept at the one size that the window draws sharply, and what the map drew alone is let go as a level
// opens from it.
TEST(KeptPages, AreOfOneSizeForTheWindowAndLeaveWithTheirScene) {
    struct Case {
        int width, height;
        bool half;
    };
    for (const Case& size : {Case{540, 960, true}, Case{1080, 1920, false}}) {
        SCOPED_TRACE(size.width);
        Settings settings;
        settings.width = size.width;
        settings.height = size.height;
        Game game(settings);
        Window window(game.runtime(), Window::Kind::Offscreen);
        const auto drawFor = [&](int steps) {
            for (int step = 0; step < steps; ++step) {
                game.step();
                window.draw(false);
            }
        };
        game.openMap();
        drawFor(60);
        const std::vector<std::string> onTheMap = window.keptPages();
        EXPECT_THAT(onTheMap, Contains(HasSubstr("/map.")));
        EXPECT_THAT(onTheMap, Contains(HasSubstr("/decor.")));

        chooseLevel(game, 15);
        loadSceneAsync("InGame");
        game.until(
            [&] {
                window.draw(false);
                return loadedSceneName() == "InGame";
            },
            "the level");
        drawFor(120);
        const std::vector<std::string> inTheLevel = window.keptPages();
        EXPECT_THAT(inTheLevel, Contains(HasSubstr("/pieces.")));
        EXPECT_THAT(inTheLevel, Each(Not(HasSubstr("/map."))));
        EXPECT_THAT(inTheLevel, Each(Not(HasSubstr("/decor."))));
        // Nor the light's, which the map drew and a level at rest does not.
        EXPECT_THAT(onTheMap, Contains(HasSubstr("/light.")));
        EXPECT_THAT(inTheLevel, Each(Not(HasSubstr("/light."))));
        // But for the light's, whose rays and glow are drawn far larger than their design.
        for (const auto& pages : {onTheMap, inTheLevel}) {
            EXPECT_THAT(pages, Each(Not(HasSubstr("/light.0.half."))));
            if (size.half)
                EXPECT_THAT(pages, Each(AnyOf(HasSubstr(".half."), HasSubstr("/light.0."))));
            else
                EXPECT_THAT(pages, Each(Not(HasSubstr(".half."))));
        }
    }
}

// A backdrop that has gone out of sight, as the map's do while it is scrolled, is let go a little later.
TEST(KeptPages, BackdropsScrolledOutOfSightAreLetGo) {
    Game game;
    Window window(game.runtime(), Window::Kind::Offscreen);
    const auto drawFor = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            game.step();
            window.draw(false);
        }
    };
    const auto mapTiles = [&] {
        std::vector<std::string> tiles;
        for (const std::string& page : window.keptPages())
            if (page.find("/map.") != std::string::npos) tiles.push_back(page);
        return tiles;
    };
    game.openMap();
    drawFor(60);
    const std::vector<std::string> atFirst = mapTiles();
    ASSERT_THAT(atFirst, Not(IsEmpty()));
    for (int notch = 0; notch < 60; ++notch) {
        game.wheel(-3);
        drawFor(2);
    }
    drawFor(150);
    const std::vector<std::string> scrolled = mapTiles();
    EXPECT_THAT(scrolled, Not(IsEmpty()));
    EXPECT_LE(scrolled.size(), 3u);
    for (const std::string& tile : atFirst) EXPECT_THAT(scrolled, Not(Contains(tile)));
}

}  // namespace
}  // namespace tarnwick
