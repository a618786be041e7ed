/*
 * Checks what a level begins with: statics back at their starting values, a dealt board without a
 * ready line, and collection targets spread over the colours in use. The first two tests spoil
 * statics on purpose, then build a level, either directly through loadScene or by way of the map
 * with the driver, and read the values back. The other two look at the results of the deal itself.
 */
#include <gmock/gmock.h>

#include "driver/start_level.h"
#include "level/mascots.h"
#include "platform/per_run.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_tracker.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/climbers.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/timer_bomb.h"
#include "scenes/scenes.h"
#include "shell/screens/click_dispatch.h"
#include "support/level.h"

namespace tarnwick {
namespace {

TEST(LevelStart, NothingThatTheLastLevelLeftSteersTheNext) {
    Level level{"r r g r", ". . . ."};
    // Pointers rather than values, so that one loop can spoil the flags and another can read the
    // same ones after the new scene is built.
    const std::array flags{
        &FoxAnimss::StopAnimating,   &SpecialFive::BoardShouldNotStable, &BoardRelay::isStabled,
        &Board::IsShuffling,         &onMouseDownFun::EndCLick,          &GameManager::PlayerMadeAMoveCheck,
        &ExtraPack::Switchfreely,    &PieceTracker::isBeingDragged,      &Zar_charpiece::switchChar,
        &Zar_charpiece::ReadyForDie, &ComboPopUp::IsColorBombUsed,       &FoxAnimss::PlayHittingAnim};
    for (bool* flag : flags) *flag = true;
    Board::foxNumhealth = 0;
    WinningConditions::prevX = WinningConditions::prevY = 2;
    bar::barDisplay = 40;
    bar::StarCount = 2;

    loadScene("InGame");
    level.wait(0.05f);
    for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_FALSE(*flags[i]) << "flag " << i;
    EXPECT_EQ(Board::foxNumhealth, 99);
    EXPECT_EQ(WinningConditions::prevX, -1);
    EXPECT_EQ(WinningConditions::prevY, -1);
    EXPECT_EQ(bar::barDisplay, 0);
    EXPECT_EQ(bar::StarCount, 0);
}

// Whatever a level left behind, every static declared with perLevel is at its starting value when the next level's
// scene is built, and none is put back by another scene.
TEST(LevelStart, EveryLevelScopedStaticIsBackAtItsStartWhenALevelIsBuilt) {
    std::vector<int> awayAtBuild;
    std::vector<SceneDefinition> scenes = gameScenes();
    for (SceneDefinition& scene : scenes)
        if (scene.level)
            scene.build = [&awayAtBuild, build = scene.build](Object& root) {
                // The count is taken before the scene's own build runs, so a static that the build
                // itself would put right still shows up here.
                awayAtBuild.push_back(perLevelAwayFromStart());
                build(root);
            };
    TestDriver game(std::move(scenes));
    turnOffHelp(game);
    ASSERT_GE(perLevelCount(), 25);

    for (const int number : {8, 31}) {
        startLevel(game, number);
        game.wait(3);
        // Four statics leave their starting values here, hence the 4 expected on the map: going
        // there must not put them back.
        onMouseDownFun::EndCLick = ExtraPack::SwitchingFree = TimerBombPiece::TimerStop = true;
        WinningConditions::prevX = 3;
        goToMap(game);
        EXPECT_GE(perLevelAwayFromStart(), 4) << "on the map after level " << number;
    }
    startLevel(game, 9);
    EXPECT_THAT(awayAtBuild, testing::ElementsAre(0, 0, 0));
}

TEST(LevelStart, ARandomBoardStartsWithoutALine) {
    Game game;
    turnOffHelp(game);
    for (const int number : {8, 9, 31}) {
        startLevel(game, number);
        game.wait(1);
        // A line lying ready in the dealt board would clear by itself and score without a move.
        EXPECT_EQ(GameManager::mee->score, 0) << "level " << number;
    }
}

TEST(LevelStart, CollectionTargetsAreDealtAmongTheColoursInPlay) {
    Level level({.colours = 3, .waitForPlay = false}, {"r r g r"});
    std::set<std::vector<int>> deals;
    for (int i = 0; i < 100; ++i) deals.insert(level.gm().pushToAry({5, 7}));
    // Two targets over three colours can be placed in 3 x 2 = 6 ways, and a hundred deals are
    // enough to meet them all.
    EXPECT_EQ(deals.size(), 6u);
    // The set orders its vectors element by element, so the deal with 0 in the first slot and 5
    // before 7 comes first. Slots past the third colour stay 0.
    EXPECT_THAT(*deals.begin(), testing::ElementsAre(0, 5, 7, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(level.gm().pushToAry(std::vector<int>(11, 1)).size(), 11u);
}

}  // namespace
}  // namespace tarnwick
