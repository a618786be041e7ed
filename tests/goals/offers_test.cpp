/*
 * Checks the offers made when moves or time run out: continuing, skipping the level or giving up.
 * Most cases set the coins, spend the only move and then press the offer's buttons by name,
 * reading moves, coins and lives afterwards. The last two make sure that a level about to be won
 * is not interrupted by an offer.
 */
#include "rules/engine/game_manager/game_manager.h"
#include "rules/pieces/booster_strip.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

// Expects a level opened with a single move, which the line spends. The coins are set first, so
// that they are in place when the offer appears.
void runOutOfMoves(Level& level, int coins) {
    StoreManager::SaveCoins(coins);
    playLine(level);
    level.untilButton("keepmoving");
}

TEST(Offers, ACoinShortOpensTheStoreWhichLeadsBackToTheOffer) {
    Level level({.moves = 1}, oneLineBoard);
    // A continue costs 25 coins: 24 open the store and give no moves, and the coin added later
    // brings the balance to 25, then to 0.
    runOutOfMoves(level, 24);
    level.click("keepmoving");
    EXPECT_EQ(level.referee().movesLeft(), 0);
    level.click("PUR_Close");

    StoreManager::AddCoins(1);
    level.click("keepmoving");
    EXPECT_EQ(level.referee().movesLeft(), 5);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 0);
    level.wait(3);
    EXPECT_FALSE(GameManager::gamePaused);

    // Uses up the five bought moves at once, so the offer has to come a second time.
    level.gm().moves += 5;
    level.untilButton("keepmoving");
}

// The referee pays for a continue as its level was opened to, and never from the store itself.
TEST(Offers, AContinueIsPaidAsTheLevelWasOpenedToPay) {
    struct Case {
        const char* name;
        std::function<bool()> pay;
        int movesLeft;
    };
    for (const Case& each : {Case{"paid", [] { return true; }, 5}, Case{"refused", [] { return false; }, 0},
                             Case{"left blank", nullptr, 0}}) {
        SCOPED_TRACE(each.name);
        Level level({.moves = 1}, oneLineBoard);
        level.gm().opening.payForMoves = each.pay;
        runOutOfMoves(level, 100);
        level.click("keepmoving");
        EXPECT_EQ(level.referee().movesLeft(), each.movesLeft);
        EXPECT_EQ(level.canTap("PUR_Close"), each.movesLeft == 0);
        // The payment functions here take no coins, so an unchanged 100 shows that the referee has
        // not charged the store by itself. A blank function counts as a refusal, even with enough
        // coins.
        EXPECT_EQ(StoreManager::SHOWCOINS(), 100);
    }
}

TEST(Offers, BoughtTimeIsFifteenWholeSeconds) {
    Level level({.seconds = 3}, oneLineBoard);
    StoreManager::SaveCoins(25);
    level.click("Time_keepmoving");
    EXPECT_EQ(level.referee().timeLeft(), 15);
    // The two waits enclose the limit: at 14 seconds a move is still allowed, at 15.5 it is not.
    level.wait(14);
    EXPECT_TRUE(level.referee().CanMakeMove());
    level.wait(1.5f);
    EXPECT_FALSE(level.referee().CanMakeMove());
    level.untilButton("Time_keepmoving");
}

TEST(Offers, GivingUpCostsOneLifeAndUnlocksNothing) {
    for (const int seconds : {0, 2}) {
        // The timed round has 50 moves, so that it is the clock that runs out and not the moves.
        Level level({.moves = seconds ? 50 : 1, .seconds = seconds}, oneLineBoard);
        const int unlocked = StoreManager::unlockedLevel();
        playLine(level);
        level.click("endgame");
        untilLost(level);
        EXPECT_EQ(storedLives(), 4);
        EXPECT_EQ(StoreManager::unlockedLevel(), unlocked);
    }
}

TEST(Offers, APaidSkipWinsAndAnUnpaidOneLeavesTheBoardUp) {
    Level level({.moves = 1}, oneLineBoard);
    runOutOfMoves(level, StoreManager::skiplevel_amt - 1);
    level.click("SkipMoveLevel");
    level.click("Skip_Level_Yes");
    level.click("PUR_Close");
    EXPECT_FALSE(level.referee().endHasBegun());

    StoreManager::AddCoins(1);
    level.click("Skip_Level_Yes");
    EXPECT_EQ(level.referee().movesLeft(), 10);
    // What was paid for is saved with the payment, long before the result page.
    EXPECT_EQ(StoreManager::starsDigit(StoreManager::unlockedLevel() - 1), '1');
    untilWon(level);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 0);
    EXPECT_EQ(storedLives(), 5);
}

TEST(Offers, NoneIsMadeWhileTheLastMoveMayStillWin) {
    // The check runs on a beat of its own, so the move is made at several points of it.
    for (const float lateBy : {0.f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(lateBy);
        // Two bombs blast twice, two seconds apart, and the first blasts are not enough.
        Level level({.moves = 1, .score = "200"}, {"r* b* _ _ . . .", "_ _ _ _ y b r", "_ _ _ _ r r g"});
        level.wait(lateBy);
        level.startSwap({0, 2}, {1, 2});
        level.wait(2);
        // The only move is spent and the goal still unmet here, which is when an offer could
        // wrongly break in; the second blasts must bring the rest.
        EXPECT_LT(level.gm().score, 200);
        level.wait(4);
        EXPECT_TRUE(level.referee().isWon());
    }
}

TEST(Offers, NoneIsMadeWhileALollipopIsOnItsWay) {
    Level level({.score = "5000X", .seconds = 60}, {"bS . . . .", ". . . . .", "y b r g .", "r r g b ."});
    BoosterStrip::obj->enableLolypop();
    level.tap(StoreManager::LOLYPOP);
    level.tapCell({0, 3});
    // Called straight after the tap, before any time has passed for the lollipop to land.
    level.referee().AddExtraTime(0);
    level.wait(5);
    EXPECT_TRUE(level.referee().isWon());
}

}  // namespace
}  // namespace tarnwick
