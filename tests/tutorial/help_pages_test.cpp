#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "driver/start_level.h"
#include "level/tutorial/demonstration.h"
#include "level/tutorial/help_manager.h"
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
    for (; HelpManager::Instance()->isOpen(); ++pages) {
        EXPECT_TRUE(GameManager::gamePaused);
        game.wait(4);
        std::vector<std::string> texts = game.texts();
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
        const std::size_t atRest = help.object().children().size();
        for (int page = 1; page <= 26; ++page) {
            SCOPED_TRACE(page);
            help.StartHelp(std::to_string(page), false);
            game.wait(20);
            const Object& board = *help.object().find("MockBoard");
            EXPECT_LT(board.children().size() + (board.find("Pieces") ? board.find("Pieces")->children().size() : 0),
                      45u);
            help.HideHelpPopup();
            game.wait(1);
            EXPECT_EQ(help.object().children().size(), atRest);
        }
    }
}

TEST(HelpPages, AnUnknownPageLeavesTheGameRunning) {
    Game game;
    game.openMap();
    HelpManager::Instance()->StartHelp("27", true);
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
        for (int layout = 0; layout < 10; ++layout) {
            SCOPED_TRACE(static_cast<int>(each.kind));
            Object& page = HelpManager::Instance()->object().addChild("Page");
            page.add<Help>(each.kind);
            game.wait(0.8f);

            std::map<long, std::set<long>> rows, columns;
            for (const Object* piece : page.find("Pieces")->children()) {
                const long x = std::lround(piece->localPosition.x / HelpManager::Distance);
                const long y = std::lround(piece->localPosition.y / HelpManager::Distance);
                EXPECT_TRUE(x >= 0 && x < Help::columns && y >= 0 && y < Help::rows);
                rows[y].insert(x);
                columns[x].insert(y);
            }
            EXPECT_EQ(longestLine(rows), each.across);
            EXPECT_EQ(longestLine(columns), each.up);
            page.destroy();
        }
    }
}

}  // namespace
}  // namespace tarnwick
