/*
 * Checks the help pages both as a player meets them, by clicking through the series from the
 * settings, and one at a time, by calling the help manager. The tests share no game: each makes
 * its own and reaches the help through HelpManager::Instance(), which needs a map or level to be
 * open. Beams are judged by what the cameras draw, and demonstrations by where their pieces stand
 * after the slide.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <set>

#include "driver/start_level.h"
#include "level/tutorial/demonstration.h"
#include "level/tutorial/help_manager.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "rules/engine/game_manager/game_manager.h"
#include "support/game.h"

namespace tarnwick {
namespace {

// The most places that are taken side by side in any one line.
int longestLine(const std::map<long, std::set<long>>& lines) {
    int longest = 0;
    for (const auto& [line, places] : lines) {
        int run = 0;
        for (const long place : places) {
            // A set runs in ascending order, so the place before this one, if taken, was counted
            // just now. Places 0, 1 and 3 give runs of 1, 2 and 1, so the longest is 2.
            run = places.contains(place - 1) ? run + 1 : 1;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(HelpPages, TheSettingsPanelRunsThroughTheSeriesAndGivesTheMapBack) {
    Game game;
    game.openMap();
    game.click("Setting_Btn");
    game.click("LS_Help");
    game.wait(1);
    EXPECT_TRUE(game.showsText("Match three"));

    int pages = 0;
    std::set<std::vector<std::string>> seen;
    // The click on the last page closes the help, which ends the loop and leaves the number of
    // pages in the counter.
    for (; HelpManager::Instance()->isOpen(); ++pages) {
        EXPECT_TRUE(GameManager::gamePaused);
        game.wait(4);
        std::vector<std::string> texts = game.texts();
        // Sorted, so that two pages with the same words count as the same in whatever order their
        // texts are found.
        std::ranges::sort(texts);
        EXPECT_TRUE(seen.insert(texts).second) << "page " << pages + 1 << " has been shown before";
        game.click("HelpContinue");
    }
    EXPECT_EQ(pages, 16);
    EXPECT_FALSE(GameManager::gamePaused);
    game.untilButton("Setting_Btn");
}

TEST(HelpPages, ASettingsPageOpenedAgainAsTheHelpComesInOutlastsIt) {
    Game game;
    game.openMap();
    game.click("Setting_Btn");
    game.tap("LS_Help");
    game.wait(0.4f);
    game.tap("Setting_Btn");
    game.key(Key::Back);
    game.wait(3);
    // Needs the settings page to be still open, three seconds after the key was pressed.
    game.click("Setting_Close");
    game.wait(1);
    EXPECT_TRUE(game.canTap("Setting_Btn"));
}

TEST(HelpPages, EveryPageRepeatsWithoutGrowingAndLeavesNothingBehind) {
    for (const bool inLevel : {false, true}) {
        Game game;
        game.openMap();
        if (inLevel) startLevel(game, 11);
        game.wait(7);
        HelpManager& help = *HelpManager::Instance();
        // The count before the first page is the measure for all of them, so that even one object
        // left behind by a page shows up.
        const std::size_t atRest = help.object().children().size();
        for (int page = 1; page <= 26; ++page) {
            SCOPED_TRACE(page);
            help.StartHelp(std::to_string(page), false);
            game.wait(20);
            // The pieces may hang in a holder of their own or be missing, so both levels are
            // counted. After 20 seconds of repeating, a demonstration that did not clear up after
            // itself would have passed the limit.
            const Object& board = *help.object().find("MockBoard");
            EXPECT_LT(board.children().size() + (board.find("Pieces") ? board.find("Pieces")->children().size() : 0),
                      45u);
            help.HideHelpPopup();
            game.wait(1);
            EXPECT_EQ(help.object().children().size(), atRest);
        }
    }
}

// Whether the item draws all or part of the sprite.
bool draws(const DrawList::Item& item, const Sprite& sprite) {
    const Region whole = sprite.data().region;
    // Takes the two ends in either order, as a region may run from high to low, and leaves a
    // little room for rounding.
    const auto inside = [](float value, float a, float b) {
        return value >= std::min(a, b) - 1e-4f && value <= std::max(a, b) + 1e-4f;
    };
    // A sprite drawn in pieces shows only part of its region each time, so lying inside it is
    // enough. The image alone would not do, since sprites can share one.
    return item.image == sprite.data().image.get() && inside(item.region.left, whole.left, whole.right) &&
           inside(item.region.right, whole.left, whole.right) && inside(item.region.top, whole.top, whole.bottom) &&
           inside(item.region.bottom, whole.top, whole.bottom);
}

// The beams of the stripes that a page sets off stay within its frame, clear of its words and its button.
TEST(HelpPages, TheStripesBeamsStayWithinTheFrame) {
    Game game;
    game.openMap();
    game.click("Setting_Btn");
    game.click("LS_Help");
    const Sprite beam("effects/beam");
    const Sprite frame("ui/inset");
    // The loop below only goes forwards through the series, so the titles must stand in the order
    // of the pages.
    for (const char* title :
         {"Clear a row", "Clear a column", "Two stripes", "Stripe and bomb", "Bomb and stripe", "Flower and stripe"}) {
        SCOPED_TRACE(title);
        while (!game.showsText(title)) game.click("HelpContinue");
        int beams = 0;
        for (int step = 0; step < 6 * 60; ++step) {
            // Looks at every step, so that a beam which strays for a single frame is caught too.
            game.step();
            std::vector<DrawList::Item> items;
            for (const Camera* camera : DrawList::cameras()) {
                DrawList list;
                list.collect(*camera);
                items.insert(items.end(), list.items().begin(), list.items().end());
            }
            // The frame is drawn in nine pieces.
            std::optional<Bounds> within;
            for (const DrawList::Item& item : items) {
                if (!draws(item, frame)) continue;
                // The pose carries a unit square around the origin to the place where the item is
                // drawn.
                const Bounds piece = item.pose.apply(Bounds{{}, {1, 1}});
                if (!within) within = piece;
                const Vec2 least = glm::min(within->min(), piece.min()), most = glm::max(within->max(), piece.max());
                // Bounds take a centre and a size: corners at (0, 0) and (4, 2) give the centre
                // (2, 1) and the size (4, 2).
                within = Bounds{(least + most) / 2.f, most - least};
            }
            ASSERT_TRUE(within);
            for (const DrawList::Item& item : items) {
                if (!draws(item, beam)) continue;
                ++beams;
                const Bounds drawn = item.pose.apply(Bounds{{}, {1, 1}});
                // The room left on each side, negative where the beam sticks out. A beam that ends
                // at 3.2 in a frame that ends at 3 has -0.2, which still passes.
                const Vec2 least = drawn.min() - within->min(), most = within->max() - drawn.max();
                EXPECT_TRUE(std::min({least.x, least.y, most.x, most.y}) > -0.5f)
                    << "a beam at " << drawn.centre.x << ", " << drawn.centre.y;
            }
        }
        // Without a beam the checks above would have passed with nothing to look at.
        EXPECT_GT(beams, 0);
    }
}

TEST(HelpPages, AnUnknownPageLeavesTheGameRunning) {
    Game game;
    game.openMap();
    HelpManager::Instance()->StartHelp("27", true);
    // No step runs in between, so StartHelp itself must turn the page down before it pauses or
    // opens anything.
    EXPECT_FALSE(GameManager::gamePaused || HelpManager::Instance()->isOpen());
}

// Whatever layout was drawn, the slide must end in a shape that the real board would take for that match.
TEST(Demonstration, TheSlideCompletesTheMatchThatItShows) {
    const struct {
        HelpOf kind;
        int across, up;  // The longest lines.
    } cases[]{
        {HelpOf::THREE_MATCH, 3, 1}, {HelpOf::HORIZONTAL, 1, 4}, {HelpOf::VERTICAL, 4, 1},  {HelpOf::TORL_USE, 3, 1},
        {HelpOf::T_SHAPE, 3, 3},     {HelpOf::L_SHAPE, 3, 3},    {HelpOf::FIVEPOWER, 5, 1},
    };
    Game game;
    game.openMap();
    for (const auto& each : cases) {
        // The layout is drawn anew each time, so one try would not show that all of them work.
        for (int layout = 0; layout < 10; ++layout) {
            SCOPED_TRACE(static_cast<int>(each.kind));
            Object& page = HelpManager::Instance()->object().addChild("Page");
            page.add<Help>(each.kind);
            // The checks hang on this moment: the slide must be over and the matched pieces still
            // there.
            game.wait(0.8f);

            std::map<long, std::set<long>> rows, columns;
            for (const Object* piece : page.find("Pieces")->children()) {
                // Turns positions into whole cells. Rounding absorbs small errors, and a piece
                // outside the grid fails the check below.
                const long x = std::lround(piece->localPosition.x / HelpManager::Distance);
                const long y = std::lround(piece->localPosition.y / HelpManager::Distance);
                EXPECT_TRUE(x >= 0 && x < Help::columns && y >= 0 && y < Help::rows);
                rows[y].insert(x);
                columns[x].insert(y);
            }
            // Exact on purpose, as a longer line would be another match. For HORIZONTAL, 1 across
            // and 4 up means four in a column and no two neighbours in any row.
            EXPECT_EQ(longestLine(rows), each.across);
            EXPECT_EQ(longestLine(columns), each.up);
            page.destroy();
        }
    }
}

}  // namespace
}  // namespace tarnwick
