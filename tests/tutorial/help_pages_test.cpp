#include <gmock/gmock.h>

#include "driver/start_level.h"
#include "engine/game_manager.h"
#include "support/game.h"
#include "tutorial/help_manager.h"

namespace tarnwick {
namespace {

TEST(HelpPages, TheSettingsPanelRunsThroughTheSeriesAndGivesTheMapBack) {
    Game game;
    game.openMap();
    game.click("Setting_Btn");
    game.click("LS_Help");
    game.wait(1);
    EXPECT_TRUE(game.showsText("Match three"));

    int pages = 0;
    for (; HelpManager::Instance()->isOpen(); ++pages) {
        EXPECT_TRUE(GameManager::gamePaused);
        game.wait(4);
        game.click("HelpContinue");
    }
    EXPECT_EQ(pages, 15);
    EXPECT_FALSE(GameManager::gamePaused);
    game.untilButton("Setting_Btn");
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
            EXPECT_LT(board.children().size() + (board.find("Pieces") ? board.find("Pieces")->children().size() : 0), 45u);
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

}  // namespace
}  // namespace tarnwick
