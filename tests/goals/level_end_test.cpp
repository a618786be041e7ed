/*
 * Plays levels up to their end and checks what that end does: the celebration, the bonus for
 * leftovers, lives, unlocking and saved stars. Each case opens a Level on a small drawn board,
 * ends it by a winning line or a direct call, and lets time pass before reading the outcome. Much
 * of that outcome is static state, such as bar::StarCount and the preferences.
 */
#include <algorithm>
#include <set>

#include "driver/temp_folder.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/celebration.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/game_manager/game_manager.h"
#include "shell/screens/pop_up_navigator.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

// The specials have gone off by the time the level is won, so conversions are counted by the sound
// each leaves, not on the board.
int specialsMadeByBonus(Level& level) {
    return static_cast<int>(std::ranges::count(level.sounds(), "effects/convert"));
}

TEST(LevelEnd, CelebratesThenPaysOutEveryLeftoverAndSetsOffEverySpecial) {
    for (const bool timed : {false, true}) {
        // Both rounds get 12 moves and 23 seconds: the untimed level must pay for its moves, with
        // 12 specials, and the timed one for its seconds, with 5.
        Level level({.moves = 12, .seconds = timed ? 60 : 0}, {"@ . . . .", ". . r* . .", "y b r g .", "r r g b ."});
        level.referee().AddExtraTime(23);
        level.referee().CallGameOver();
        level.wait(1.5f);
        EXPECT_TRUE(VelmoEffect::Instance->Popup->isShown());
        level.wait(1);
        EXPECT_FALSE(VelmoEffect::Instance->EffectWheel->isShown());

        untilWon(level);
        EXPECT_EQ(specialsMadeByBonus(level), timed ? 5 : 12);
        // The board has 5 by 4 cells, so 20 plain pieces mean no special is left and no cell is
        // empty.
        EXPECT_EQ(level.count(Kind::Plain), 20);
    }
}

// The bananas' colour is worn by plain pieces once the level ends, so that lines of them clear; they still look like
// bananas, and the star fruit, which the pears stand in for on such a level, never shows.
TEST(LevelEnd, TheBonusOfABananaLevelKeepsItsBananas) {
    Level level({.colours = 5, .moves = 12, .merges = 3},
                {"g r g b g", "b g o g r", "g o g b g", "r g b g o", "g b g r g", "o g r g b"});
    level.referee().CallGameOver();
    std::set<std::string> worn;
    // The condition is also the collector: it runs repeatedly until the button shows, so looks
    // worn only during the bonus are caught too.
    level.until(
        [&] {
            for (const Board& cell : level.gm().board)
                if (cell.isFilled() && cell.piece()->thisPiece)
                    if (const auto* look = cell.piece()->thisPiece->get<SpriteRenderer>())
                        worn.insert(look->sprite.name());
            return level.canTap("LC_Next");
        },
        "the level-complete page");
    EXPECT_TRUE(worn.contains("pieces/merge_1"));
    for (const char* starFruit : {"pieces/fruit_2", "pieces/stripe_h_2", "pieces/stripe_v_2", "pieces/bomb_2"})
        EXPECT_FALSE(worn.contains(starFruit)) << starFruit;
}

TEST(LevelEnd, OnlyTheFirstEndTakesPlace) {
    using End = void (*)();
    const End win = [] { WinningConditions::obj->CallGameOver(); };
    const End lose = [] { WinningConditions::obj->start(WinningConditions::obj->gameOver(true, 0.5f)); };
    const End quit = [] { PopUpNavigator::obj->ShowLevelFail(); };
    const End skip = [] { WinningConditions::obj->GAMEOVER(10); };

    for (const End first : {win, lose, quit}) {
        Level level({.moves = 1}, oneLineBoard);
        first();
        // The counter holds moves made, so 1 uses up the only move and would call for the offer
        // had the end not begun.
        level.gm().moves = 1;
        for (const End later : {skip, win, lose, quit, quit}) later();
        level.wait(30);

        const bool won = first == win;
        EXPECT_EQ(level.canTap("LC_Next"), won);
        EXPECT_EQ(level.canTap("LF_Replay"), !won);
        EXPECT_FALSE(level.showsText("Out of moves"));
        // A loss takes one life of the five, however often lose and quit are called after it;
        // after a win they take none.
        EXPECT_EQ(storedLives(), won ? 5 : 4);
    }
}

TEST(LevelEnd, OnlyTheFurthestLevelOfATrackUnlocksTheNext) {
    struct Case {
        int level;
        const char* counter;
        int before, after;
        bool walksOn;
    };
    const char* const levels = StoreManager::levelsUnlockedStr;
    const char* const challenges = StoreManager::levelsUnlockedDaillyChallenge;
    // Level 13 is the furthest while its counter reads 13, and winning makes it 14; at 20 it is an
    // old level and the counter stays. Challenges are numbered from 1000, so 1002 is the third: 3
    // becomes 4, while 9 stays.
    for (const Case each : {Case{13, levels, 13, 14, true}, Case{13, levels, 20, 20, false},
                            Case{1002, challenges, 3, 4, false}, Case{1002, challenges, 9, 9, false}}) {
        Level level({.moves = 1, .score = "10", .number = each.level}, oneLineBoard);
        prefs().setInt(each.counter, each.before);
        playLine(level);
        level.until([&] { return level.gm().gameState == GameState::GameOver; }, "the end");
        EXPECT_EQ(prefs().getInt(each.counter), each.after);
        EXPECT_EQ(WinningConditions::Maxlevelplayed, each.walksOn);
    }
}

// Leaving the game during the celebration or the end bonus keeps the win, with the stars lit by then.
TEST(LevelEnd, AWinIsKeptFromTheMomentTheGoalsAreMet) {
    const TempFolder folder;
    char starsWhenLeft = 0;
    {
        Level level({.moves = 12,
                     .score = "60",
                     .number = 13,
                     .settings = {.dataDir = folder.path()},
                     .beforeLaunch = [] { prefs().setInt(StoreManager::levelsUnlockedStr, 13); }},
                    oneLineBoard);
        playLine(level);
        level.until([&] { return level.referee().isWon(); }, "the win");
        const int starsOfTheLine = bar::StarCount;
        level.step();
        EXPECT_EQ(StoreManager::unlockedLevel(), 14);
        // The stars are stored as a character, and a win keeps at least one: if the line lit none,
        // '1' is expected.
        EXPECT_EQ(StoreManager::starsDigit(13), '0' + std::max(starsOfTheLine, 1));

        level.until([&] { return bar::StarCount > starsOfTheLine; }, "a star of the bonus");
        level.step();
        level.key(Key::Back);
        level.click("ExtiYes");
        EXPECT_TRUE(level.hasQuit());
        EXPECT_FALSE(level.canTap("LC_Next"));
        starsWhenLeft = static_cast<char>('0' + bar::StarCount);
    }
    Game game({.dataDir = folder.path()});
    game.openMap();
    EXPECT_EQ(StoreManager::unlockedLevel(), 14);
    EXPECT_EQ(StoreManager::starsDigit(13), starsWhenLeft);
}

}  // namespace
}  // namespace tarnwick
