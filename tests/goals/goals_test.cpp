/*
 * Tests what ends a level and how its goals are shown: blockers, colours, treasures, merges and
 * characters, then the goal panel, the opening popup, the clock and the score bar. Many tests
 * write straight into the counters that the referee reads and then wait, since the referee notices
 * a reached goal by itself. A score written with an X does not hold back the win, which lets these
 * levels be won without points.
 */
#include <algorithm>

#include "level/tutorial/help_manager.h"
#include "presentation/modal_stack.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

TEST(Goals, TheLastMoveWinsWithoutAnOffer) {
    // One line is worth more than the 10 points asked, so the level is won by the same move that
    // uses up the last one. The flag for running out must stay down.
    Level level({.moves = 1, .score = "10"}, oneLineBoard);
    playLine(level);
    untilWon(level);
    EXPECT_FALSE(WinningConditions::isoutofMovesAndTime);
}

TEST(Goals, EveryBlockerHoldsBackTheWin) {
    const std::pair<const char*, int LevelVO::*> blockers[]{{"R3", &LevelVO::rockCount},
                                                            {"L2", &LevelVO::lockCount},
                                                            {"F3", &LevelVO::FrozenCount},
                                                            {"I3", &LevelVO::BearCount},
                                                            {"S3", &LevelVO::ShaddedpanelCount}};
    for (const auto& [cell, count] : blockers) {
        SCOPED_TRACE(cell);
        // A copy, since the shared board must stay as it is for the other rounds and tests.
        auto rows = oneLineBoard;
        rows.back() = std::string("r r g b . ") + cell;
        Level level({.score = "5000X"}, rows);
        level.wait(3);
        EXPECT_FALSE(level.referee().endHasBegun());
        // Clearing the counter, with the blocker still on the board and no move made, is enough
        // for the win.
        KovoLevelParserXML::currentLevelVo.*count = 0;
        level.wait(1.1f);
        EXPECT_TRUE(level.referee().isWon());
    }
}

TEST(Goals, ColourCountersRunDownToZeroAndThenWin) {
    Level level({.score = "5000X", .collect = "7"}, oneLineBoard);
    const auto& wanted = level.referee().numToGet;
    // The target is dealt to some colour in play, so its slot has to be looked up.
    const auto colour = std::ranges::find(wanted, 7) - wanted.begin();

    level.gm().matchCount[colour] = 6;
    level.wait(3);
    // 7 wanted less 6 matched leaves 1. The space is part of the label's text.
    EXPECT_EQ(level.referee().desc[colour]->text, "1 ");
    EXPECT_FALSE(level.referee().endHasBegun());

    // Two more than wanted: the label must stop at 0 and not show -2.
    level.gm().matchCount[colour] = 9;
    level.wait(2.1f);
    EXPECT_EQ(level.referee().desc[colour]->text, "0 ");
    EXPECT_TRUE(level.referee().isWon());
}

TEST(Goals, ATreasureBroughtHomeByTheLastMoveWinsEvenAboveAHole) {
    Level level({.moves = 1, .score = "5000X", .treasures = "1_1"},
                {". . . . . .", ". . . . . .", "b y b y . .", "T b r g . .", "r r g b . .", "_ . . . . ."});
    // The swap makes a red line in the second row from the bottom, and the treasure falls into the
    // cleared cell at its left end. Beneath is a hole, so this is the lowest real cell of the
    // column and has to count as home.
    level.swap({2, 2}, {2, 1});
    untilWon(level);
    EXPECT_EQ(level.referee().treasuresCollected, 1);
    EXPECT_FALSE(WinningConditions::isoutofMovesAndTime);
}

TEST(Goals, TreasuresSpawnOnlyWhileNeededAndASurplusStillWins) {
    Level level({.score = "5000X", .treasures = "3_2"}, {". . T . .", ". . . . .", "y b r g .", "r r g b ."});
    WinningConditions& referee = level.referee();
    // A chance of 0 refuses even while treasures are still needed, and 100 accepts whenever one
    // is.
    referee.chanceToSpawn = 0;
    EXPECT_FALSE(referee.canSpawnTreasure());
    referee.chanceToSpawn = 100;
    EXPECT_TRUE(referee.canSpawnTreasure());
    // Two collected and one on the board make the three asked for, so no chance, however high, may
    // bring another.
    referee.treasuresCollected = 2;
    EXPECT_FALSE(referee.canSpawnTreasure()) << "the last one needed is already on the board";

    // One more than asked: the win must not depend on hitting the number exactly.
    referee.treasuresCollected = 4;
    level.wait(1.1f);
    EXPECT_TRUE(referee.isWon());
}

TEST(Goals, MergesAndCharactersCountTowardsTheLevelAndTheLifetime) {
    Level level({.score = "5000X", .merges = 2, .characters = 1}, oneLineBoard);
    WinningConditions& referee = level.referee();
    // The counter is set first and the collect call made after it, because the label is worked out
    // from the counter: 2 asked less 1 leaves "1".
    referee.charsCollected = 1;
    referee.collectChar();
    referee.MergesCollected = 1;
    referee.collectMerge();
    level.wait(2);
    EXPECT_EQ(referee.MergeText->text, "1");
    // The characters are complete, but one merge is still open.
    EXPECT_FALSE(referee.endHasBegun());

    referee.MergesCollected = 2;
    referee.collectMerge();
    level.wait(1.1f);
    EXPECT_TRUE(referee.isWon());
    // The stored totals count the collect calls, two for merges and one for characters.
    EXPECT_EQ(prefs().getInt("CherryUsed"), 2);
    EXPECT_EQ(prefs().getInt("ClimbingUsed"), 1);
}

TEST(GoalPanel, ShowsItsGoalsInOrderAsFarAsItHasSlots) {
    // Six goals are set: a colour, rocks, shades, treasures, merges and characters. The panel
    // holds five, so the last gets no counter.
    Level level({.score = "5000X", .treasures = "4_1", .collect = "7", .merges = 5, .characters = 6},
                {"R R . . . .", "S S S . . .", "y b r g . .", "r r g b . ."});
    WinningConditions& referee = level.referee();
    const auto colour = std::ranges::find(referee.numToGet, 7) - referee.numToGet.begin();
    const std::pair<Ref<Label>, const char*> counters[]{{referee.desc[colour], "7 "},
                                                        {referee.RockCountText, "2"},
                                                        {referee.ShadedPanelText, "3"},
                                                        {referee.treasureText, "4"},
                                                        {referee.MergeText, "5"}};
    // Starts far to the left so that the first counter passes; each one after it must lie to the
    // right of the one before.
    float lastX = -100;
    for (const auto& [counter, count] : counters) {
        EXPECT_EQ(counter->text, count);
        EXPECT_GT(counter->object().position().x, lastX) << count;
        lastX = counter->object().position().x;
    }
    EXPECT_FLOAT_EQ(referee.treasurepos.x, referee.treasureText->object().position().x);
    // The merge counter was the last in the loop, so lastX is its position.
    EXPECT_FLOAT_EQ(findObject("mergeZarek")->position().x, lastX);
    EXPECT_FALSE(referee.CharText);
}

TEST(TargetPopup, SaysWhatTheLevelAsksAndHoldsTheGameMeanwhile) {
    const std::pair<LevelRules, const char*> cases[]{
        {{.moves = 25, .score = "5000"}, "Score 5000 in 25 Moves"},
        {{.moves = 25, .score = "5000", .collect = "9"}, "Score 5000 in 25 Moves\nCollect All Objects"},
        {{.score = "800", .seconds = 45, .collect = "9"}, "Score 800 in 45 Seconds\n And Collect All Objects"},
        {{.score = "5000X", .collect = "9"}, "Collect All Objects "},
        {{.score = "5000X", .collect = "9", .guarded = true}, "Match this objects to kill the bear"},
    };
    // The pair is copied, which allows waitForPlay to be changed although the table is constant.
    for (auto [rules, line] : cases) {
        rules.waitForPlay = false;
        Level level(rules, oneLineBoard);
        // After 4.5 seconds the popup is still up, the game is paused and the clock has not moved;
        // 1.5 seconds later the text and the pause are gone.
        level.wait(4.5f);
        EXPECT_EQ(std::ranges::count(level.texts(), line), 1) << line;
        EXPECT_TRUE(GameManager::gamePaused);
        EXPECT_EQ(level.referee().timeKeeper, 0);
        level.wait(1.5f);
        EXPECT_FALSE(level.showsText(line));
        EXPECT_FALSE(GameManager::gamePaused);
    }
}

TEST(LevelClock, RunsOnceHoweverOftenItIsStartedAndStopsWhilePaused) {
    Level level({.seconds = 60}, oneLineBoard);
    const float before = level.referee().timeLeft();
    // Starting it twice more must not add clocks: ten seconds still cost ten, not twenty or
    // thirty.
    level.referee().StartTimer();
    level.referee().StartTimer();
    level.wait(10);
    EXPECT_EQ(level.referee().timeLeft(), before - 10);

    Modal hold{"a hold", {.pausesPlay = true}};
    // Ten seconds under a modal that pauses play cost nothing, so the time left is the same as
    // before it opened.
    hold.open();
    level.wait(10);
    EXPECT_EQ(level.referee().timeLeft(), before - 10);
}

TEST(LevelClock, StartsOnAHelpLevelWhoseHelpIsNeverShown) {
    Level level({.seconds = 60, .waitForPlay = false}, oneLineBoard);
    // Without a help page set for this level the test would prove nothing.
    ASSERT_GT(KovoLevelParserXML::currentLevelVo.showhelp, 0);
    level.wait(15);
    // Of the 15 seconds about 10 count, as the clock does not run from the first moment.
    EXPECT_NEAR(level.referee().timeLeft(), 50, 1);
}

TEST(LevelClock, WaitsForTheLevelsHelpPage) {
    Level level({.seconds = 60, .waitForPlay = false}, oneLineBoard);
    // Set before any time passes, so that the page is due by the time the level opens.
    KovoLevelParserXML::currentLevelVo.showhelp = 7;
    KovoLevelParserXML::Dummies_ShowHelp = true;
    level.wait(15);
    EXPECT_TRUE(HelpManager::Instance()->isOpen());
    EXPECT_EQ(level.referee().timeLeft(), 60);

    // The clock begins once the page is closed, so the ten seconds that follow take it to about
    // 50.
    HelpManager::Instance()->HideHelpPopup();
    level.wait(10);
    EXPECT_NEAR(level.referee().timeLeft(), 50, 2);
}

TEST(ScoreBar, LightsEachStarAtItsFillAndStopsWhenFull) {
    Level level({.score = "9800X", .collect = "99"}, oneLineBoard);
    // Each unit adds 0.1 to the fill here: 100 gives 10, 50 more give 15, and 199 more give 34.9.
    // The last 900 would make 124.9, but the bar stops at 62 with all three stars lit.
    const std::tuple<int, float, int> steps[]{{100, 10, 0}, {50, 15, 1}, {199, 34.9f, 1}, {900, 62, 3}};
    for (const auto& [units, fill, stars] : steps) {
        level.gm().increaseScore(units, 0, 0);
        EXPECT_FLOAT_EQ(bar::barDisplay, fill);
        EXPECT_EQ(bar::StarCount, stars);
    }
    // The score goes on past the full bar: 1249 units at ten points each.
    EXPECT_EQ(level.gm().score, 12490);
}

TEST(ScoreBar, AStarScoreOfZeroFillsItAtTheFirstPoints) {
    Level level({}, oneLineBoard);
    KovoLevelParserXML::currentLevelVo.starsScoreNumber = 0;
    // With a star score of 0 there is no share to work out. No points must leave the bar empty,
    // and the first unit fills it and lights every star.
    level.gm().increaseScore(0, 0, 0);
    EXPECT_EQ(bar::barDisplay, 0);
    level.gm().increaseScore(1, 0, 0);
    EXPECT_EQ(bar::barDisplay, bar::fullFill);
    EXPECT_EQ(bar::StarCount, 3);
}

}  // namespace
}  // namespace tarnwick
