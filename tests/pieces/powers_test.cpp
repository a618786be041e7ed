/*
 * Checks what the powers do to a board that holds still, and how the strip selects, locks, sells
 * and spends them. Stocks are written to the preferences before a level starts, then the tests act
 * through taps on the strip and the board, and read back the cleared cells, the stored stock and
 * the selection. A touch strikes only after a delay, so the tests wait before they look for its
 * effect, and some step in between the touch and the blow. The selection and the pause are static
 * state that each way out of a power must reset.
 */
#include <gtest/gtest.h>

#include "pieces/held_board.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/colour_ball.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

using enum Power;

constexpr Cell target{3, 3};
// Two rather than one, so that a power spent once leaves 1 and one spent twice would show as 0.
constexpr int startingStock = 2;
constexpr int blue = 4;
constexpr int plainPoints = 20;

// The lambda copies its values, since it runs when a level starts, after this call has returned.
// Every power gets the same stock.
LevelRules withStock(int stock, int levelsUnlocked = 50) {
    return {.beforeStart = [=] {
        prefs().setInt(StoreManager::levelsUnlockedStr, levelsUnlocked);
        StoreManager::saveBoosterArray(std::vector<int>(allPowers.size(), stock));
    }};
}

// Reads what is saved, not what the strip shows, so a use that was never written back is caught.
int storedStock(Power power) {
    return StoreManager::getBoosterArray()[indexOf(power)];
}

// Enables the power whatever the level count says, so that tests of its effect do not depend on
// unlocking. Tests of the lock must not come through here. As it is a tap, a second call for the
// same power ends the selection.
void select(Level& level, Power power) {
    BoosterStrip::obj->setPowerEnabled(power, true);
    level.tap(std::string(identifierOf(power)));
}

// Returns once the cell is touched, before the blow lands, so a caller has to wait for the effect
// and can disturb the board until then.
void use(Level& level, Power power, Cell at = target) {
    select(level, power);
    level.tapCell(at);
}

// A line is 7 cells and two crossing lines are 7 + 7 - 1 = 13; the zip-zap on a bomb adds the four
// corners of its three by three square, which makes 17. The grid bomb on a stripe takes three rows
// and three columns, 21 + 21 - 9 = 33.
TEST(Powers, EachClearsItsShareOfTheBoardFromAPlainPieceOrASpecial) {
    const struct {
        Power power;
        const char* piece;
        int cleared;
    } cases[]{
        {Lollipop, "r", 1},    {Lollipop, "r-", 7},    {RowRocket, "r", 7},      {RowRocket, "r|", 13},
        {RowRocket, "r*", 12}, {ColumnRocket, "r", 7}, {ColumnRocket, "r*", 13}, {ZipZap, "r", 13},
        {ZipZap, "r*", 17},    {GridBomb, "r", 9},     {GridBomb, "r*", 25},     {GridBomb, "r|", 33},
        {MagicBall, "@", 49},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(identifierOf(each.power)) + " on " + each.piece);
        HeldBoard level(withStock(startingStock), {{target, each.piece}});
        use(level, each.power);
        level.wait(2.5f);

        EXPECT_EQ(level.clearedCount(), each.cleared);
        // Every cleared piece scores, at least as a plain one in a line would.
        EXPECT_GE(level.gm().score, each.cleared * plainPoints);
        // One is spent, 2 - 1 = 1, even where the blow set off a special.
        EXPECT_EQ(storedStock(each.power), startingStock - 1);
        EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
        EXPECT_FALSE(BoosterStrip::obj->slots[indexOf(each.power)].highlight->isShown());
        EXPECT_EQ(level.gm().moves, 0);
    }
}

TEST(Powers, TheMagicBallTakesTheWholeColourAndSpreadsASpecialOverIt) {
    const struct {
        Power power;
        const char* piece;
        Kind spread;
    } cases[]{{MagicBall, "r", Kind::Plain},
              {MagicBall, "r-", Kind::HorizontalStripe},
              {MagicBall, "r|", Kind::VerticalStripe},
              {MagicBall, "r*", Kind::Bomb},
              {GridBomb, "@", Kind::Bomb}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(identifierOf(each.power)) + " on " + each.piece);
        HeldBoard level(withStock(startingStock), {{target, each.piece}});
        // Listed before the blow, as the pieces change kind and then vanish. Only plain ones are
        // found, so a special on the target is not among them.
        const std::vector<Cell> reds = level.cellsOf(0);
        use(level, each.power);
        // Catches the moment between the spreading and the blows. With a plain target it holds at
        // once, since the listed pieces are plain already.
        level.until([&] { return level.kind(reds.back()) == each.spread; }, "the last red piece to change", 3);
        level.wait(15);

        for (const Cell at : reds) EXPECT_TRUE(level.isCleared(at));
        EXPECT_EQ(storedStock(each.power), startingStock - 1);
        EXPECT_FALSE(SpecialFive::BoardShouldNotStable);
    }
}

TEST(Powers, TheColourChangerRepaintsOneColourAndDrawsItsNextFromThoseInPlay) {
    LevelRules rules = withStock(startingStock);
    // Five colours are numbered 0 to 4, so blue is the highest that may be drawn.
    rules.colours = 5;
    HeldBoard level(rules, {{target, "r-"}, {{0, 0}, "@"}});
    const std::vector<Cell> reds = level.cellsOf(0);
    // Set before the touch, so that the colour painted is known and not left to a draw.
    ExtraPack::ColorPowerNumber = blue;
    use(level, ColourChanger);
    level.wait(4);

    for (const Cell at : reds) {
        EXPECT_EQ(level.colour(at), blue);
        EXPECT_EQ(level.cell(at).piece()->thisPiece->get<SpriteRenderer>()->sprite.name(), "pieces/fruit_4");
    }
    // The stripe is not in the list of plain reds, so it is checked by itself: it takes the new
    // colour and stays a stripe.
    EXPECT_EQ(level.kind(target), Kind::HorizontalStripe);
    EXPECT_EQ(level.colour(target), blue);
    EXPECT_EQ(storedStock(ColourChanger), startingStock - 1);

    // One draw could be in range by luck. If a sixth colour were as likely as the rest, sixty
    // draws would miss it about twice in 100,000 runs.
    for (int draw = 0; draw < 60; ++draw) {
        ExtraPack::mee->colorbomb();
        EXPECT_LT(ExtraPack::ColorPowerNumber, rules.colours);
    }
}

// The bomb and the stripe would merge in an ordinary swap, so finding both kinds exchanged shows
// that this power bypasses merging.
TEST(Powers, TheSwapperExchangesAnyTwoPiecesWithoutAMoveOrAMerge) {
    const std::pair<const char*, Kind> pieces[]{{"r", Kind::Plain}, {"r*", Kind::Bomb}, {"T", Kind::Treasure}};
    for (const auto& [piece, kind] : pieces) {
        SCOPED_TRACE(piece);
        HeldBoard level(withStock(startingStock), {{target, piece}, {{3, 4}, "b|"}, {{0, 0}, "r!3"}});
        select(level, FreeSwitch);
        level.startSwap(target, {3, 4});
        level.wait(2);

        EXPECT_EQ(level.kind({3, 4}), kind);
        EXPECT_EQ(level.kind(target), Kind::VerticalStripe);
        EXPECT_EQ(level.gm().moves, 0);
        EXPECT_EQ(storedStock(FreeSwitch), startingStock - 1);
        // The corner piece still shows its 3, as a free swap must not count as a move for it
        // either.
        EXPECT_EQ(level.cell({0, 0}).piece()->thisPiece->getInChildren<Label>()->text, "3");
    }
}

TEST(Powers, OnlyTheLollipopCollectsATreasureAndOnlyTheRocketsWasteOne) {
    // The swapper is left out, since it acts on a drag and not on a single touch.
    for (const Power power : {Lollipop, MagicBall, RowRocket, ColumnRocket, ZipZap, GridBomb, ColourChanger}) {
        SCOPED_TRACE(identifierOf(power));
        HeldBoard level(withStock(startingStock), {{target, "T"}});
        // Held from before the blow, because the cell may no longer have the piece when the
        // referee's list is searched for it.
        const std::shared_ptr<GamePiece> treasure = level.cell(target).piece();
        use(level, power);
        level.wait(2);

        const bool taken = power == Lollipop || power == RowRocket || power == ColumnRocket;
        EXPECT_EQ(level.isCleared(target), taken);
        // A rocket takes the treasure off the list without raising the collected count; the
        // lollipop does both.
        EXPECT_EQ(std::ranges::count(level.referee().treasureList, treasure), taken ? 0 : 1);
        EXPECT_EQ(level.referee().treasuresCollected, power == Lollipop ? 1 : 0);
        // The bool counts as 1, so the stock falls from 2 to 1 only where the treasure was taken.
        EXPECT_EQ(storedStock(power), startingStock - taken);
        EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
    }
}

TEST(Powers, OnABlockerEachIsSpentOnlyIfItDoesSomething) {
    const struct {
        const char* blocker;
        std::vector<Power> breakIt;
    } cases[]{{"R", {Lollipop}},
              {"rL", {Lollipop, RowRocket, ColumnRocket, ZipZap, GridBomb}},
              {"rF", {Lollipop, MagicBall, RowRocket, ColumnRocket, ZipZap, GridBomb}}};
    for (const auto& each : cases) {
        for (const Power power : allPowers) {
            SCOPED_TRACE(std::string(identifierOf(power)) + " on " + each.blocker);
            HeldBoard level(withStock(startingStock), {{target, each.blocker}});
            select(level, power);
            // The swapper needs two cells, so it drags the blocker towards its upper neighbour;
            // every other power touches it.
            power == FreeSwitch ? level.startSwap(target, {3, 4}) : level.tapCell(target);
            level.wait(3);

            const bool breaks = std::ranges::count(each.breakIt, power) > 0;
            // A broken blocker leaves the basic panel behind, and the stock must fall in just
            // those cases.
            EXPECT_EQ(level.panel(target) == panelKind::basic, breaks);
            EXPECT_EQ(storedStock(power), startingStock - breaks);
        }
    }
}

TEST(Powers, OneSelectionSpendsOnePowerHoweverManyTouchesFollow) {
    HeldBoard level(withStock(5), {{{5, 5}, "rF2"}});
    use(level, Lollipop);
    // The touches land 0.12 apart on other cells, so a second blow would show either in the
    // cleared count or in the stock, which must go from 5 to 4 only.
    for (const Cell at : {Cell{1, 1}, Cell{1, 5}, Cell{5, 1}, Cell{5, 5}}) {
        level.wait(0.12f);
        level.tapCell(at);
    }
    level.wait(3);

    EXPECT_TRUE(level.isCleared(target));
    EXPECT_EQ(level.clearedCount(), 1);
    EXPECT_EQ(storedStock(Lollipop), 4);
}

TEST(Powers, APowerStrikesTheTouchedCellWhateverBecameOfItsPiece) {
    HeldBoard level(withStock(startingStock), {});
    use(level, RowRocket);
    // Exchanges the touched piece with the one above before the rocket strikes. If the blow
    // followed the piece, row 4 would go instead of row 3.
    level.gm().mergePieces(target, {3, 4}, true);
    level.wait(2);
    // Looks at the left edge because the touched column had its pieces exchanged, and a cell
    // counts as cleared by the piece that started there.
    EXPECT_TRUE(level.isCleared({0, 3}));
    EXPECT_FALSE(level.isCleared({0, 4}));

    use(level, ZipZap, {1, 1});
    level.cell({1, 1}).destroyBox();
    level.wait(2);
    EXPECT_FALSE(level.isCleared({0, 1}));
    EXPECT_EQ(storedStock(ZipZap), startingStock) << "An empty cell spends nothing.";
}

TEST(Powers, TheLollipopFollowsATreasureThatItHasCounted) {
    HeldBoard level(withStock(startingStock), {{target, "T"}});
    use(level, Lollipop);
    // Long enough for the treasure to be counted but not yet removed, so the exchange below moves
    // it while the lollipop is still at work.
    level.wait(0.7f);
    level.gm().mergePieces(target, {3, 2}, true);
    level.wait(1.5f);

    EXPECT_EQ(level.count(Kind::Treasure), 0);
    // The piece that was moved into the touched cell must survive.
    EXPECT_TRUE(level.kind(target));
    EXPECT_EQ(level.referee().treasuresCollected, 1);
}

TEST(Powers, OneThatTheEndOvertakesIsNeitherSpentNorLeftHighlighted) {
    HeldBoard level(withStock(startingStock), {});
    use(level, ZipZap);
    // Comes straight after the touch, before the zip-zap has struck.
    level.referee().CallGameOver();
    level.wait(1.5f);

    EXPECT_EQ(storedStock(ZipZap), startingStock);
    EXPECT_FALSE(BoosterStrip::obj->slots[indexOf(ZipZap)].highlight->isShown());
}

TEST(PowerStrip, ATapMovesTheSelectionAndASecondTapEndsIt) {
    HeldBoard level(withStock(startingStock), {});
    use(level, FreeSwitch);
    // Selecting another power must also switch off the free swapping that the first one turned on.
    select(level, GridBomb);
    level.wait(1);
    EXPECT_TRUE(Extrapack_btns::isArmed(GridBomb));
    EXPECT_FALSE(BoosterStrip::obj->slots[indexOf(FreeSwitch)].highlight->isShown());
    EXPECT_FALSE(ExtraPack::Switchfreely);

    // The tap on the strip inside this call is the second for the grid bomb, so it ends the
    // selection and the touch that follows has no power behind it.
    use(level, GridBomb);
    level.wait(2);
    EXPECT_EQ(level.clearedCount(), 0);
}

TEST(PowerStrip, ATapOnTheStripDropsATouchThatHasNotYetStruck) {
    HeldBoard level(withStock(startingStock), {});
    use(level, RowRocket);
    select(level, ZipZap);
    level.wait(2);

    EXPECT_EQ(level.clearedCount(), 0) << "Neither the rocket nor the newly selected power strikes.";
    EXPECT_EQ(storedStock(RowRocket), startingStock);
    EXPECT_EQ(storedStock(ZipZap), startingStock);
    EXPECT_TRUE(Extrapack_btns::isArmed(ZipZap));
}

TEST(PowerStrip, PowersAreEarnedLevelByLevel) {
    const std::pair<int, std::vector<Power>> cases[]{
        {5, {}}, {7, {Lollipop}}, {8, {Lollipop, ZipZap}}, {13, {Lollipop, ZipZap, GridBomb, MagicBall, FreeSwitch}}};
    for (const auto& [levelsUnlocked, earned] : cases) {
        HeldBoard level(withStock(startingStock, levelsUnlocked), {});
        // Asks the strip directly, as selecting a power here would enable it and hide the lock.
        for (const Power power : allPowers)
            EXPECT_EQ(BoosterStrip::isEnabled(power), std::ranges::count(earned, power) > 0) << levelsUnlocked;
        EXPECT_FALSE(level.canTap(StoreManager::ROCKET_H));
    }
}

TEST(PowerStrip, ALockedPowerSaysWhenItWillBeEarned) {
    HeldBoard level(withStock(startingStock, 8), {});
    // Taps the strip itself and not through the helper, which would unlock the power first.
    level.tap(StoreManager::CHOCOGRID);
    EXPECT_TRUE(level.showsText("Grid Bomb"));
    EXPECT_TRUE(level.showsText("Unlocks After Level 9"));
    EXPECT_TRUE(GameManager::gamePaused);

    level.click("DiscriptPopupClose");
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None") << "The next touch must start a swap.";
}

TEST(PowerStrip, TheBackKeyOrTheLevelsEndPutsTheBuyBoxAway) {
    for (const bool backKey : {true, false}) {
        // With no stock, selecting a power opens the buy box instead of arming it.
        HeldBoard level(withStock(0), {});
        select(level, Lollipop);
        backKey ? level.key(Key::Back) : level.referee().CallGameOver();
        level.wait(1);
        EXPECT_FALSE(BoosterStrip::obj->buyConformBox->isShown());
        // The back key must close the box and go no further, so the question about quitting may
        // not appear as well.
        EXPECT_FALSE(GameManager::gamePaused || level.canTap("Quit_Yes"));
        EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
    }
}

// Each price is tried exactly and one short: 125 coins buy the magic ball and leave 0, while 124
// stay 124 and open the store page. A pack holds three.
TEST(PowerStrip, APackIsBoughtWithEnoughCoinsAndNotWithOneTooFew) {
    const std::pair<Power, int> prices[]{{Lollipop, 50}, {MagicBall, 125}, {RowRocket, 50}, {ColumnRocket, 75},
                                         {ZipZap, 125},  {FreeSwitch, 75}, {GridBomb, 100}, {ColourChanger, 100}};
    for (const auto& [power, price] : prices) {
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(identifierOf(power));
            HeldBoard level(withStock(0), {});
            StoreManager::SaveCoins(enough ? price : price - 1);
            select(level, power);
            EXPECT_TRUE(GameManager::gamePaused);
            level.click("Boo_Conf_Yes");

            EXPECT_EQ(StoreManager::SHOWCOINS(), enough ? 0 : price - 1);
            EXPECT_EQ(storedStock(power), enough ? 3 : 0);
            EXPECT_EQ(ExtraPack::mee->specialPacks_txt[indexOf(power)]->text, enough ? "3" : "+");
            EXPECT_EQ(PopUpNavigator::obj->storePage->isShown(), !enough);
            EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
        }
    }
}

// The strip reads, buys and keeps its powers through what its level was opened with, and never from the store itself.
TEST(PowerStrip, APackIsPaidForAndKeptAsTheLevelWasOpenedTo) {
    struct Case {
        const char* name;
        bool handed, pays;
    };
    for (const Case each :
         {Case{"paid", true, true}, Case{"refused", true, false}, Case{"none handed", false, false}}) {
        SCOPED_TRACE(each.name);
        HeldBoard level(withStock(0), {});
        // The store gets 1000 coins and the purse reports 7, so the number shown tells which of
        // them was read.
        StoreManager::SaveCoins(1000);
        std::vector<int> kept;
        auto purse = std::make_shared<PowerPurse>();
        purse->coins = [] { return 7; };
        purse->payForPack = [&](Power) { return each.pays; };
        purse->keepStocks = [&](const std::vector<int>& stocks) { kept = stocks; };
        level.gm().opening.purse = each.handed ? purse : nullptr;

        select(level, MagicBall);
        EXPECT_EQ(level.showsText("Available :7"), each.handed);
        level.click("Boo_Conf_Yes");
        EXPECT_EQ(ExtraPack::stockOf(MagicBall), each.pays ? 3 : 0);
        // Here -1 stands for stocks that were never handed over. A refused payment still has them
        // kept, with 0 for the magic ball, while without a purse nothing is kept.
        EXPECT_EQ(kept.empty() ? -1 : kept[indexOf(MagicBall)], each.handed ? ExtraPack::stockOf(MagicBall) : -1);
        EXPECT_EQ(PopUpNavigator::obj->storePage->isShown(), !each.pays);
        EXPECT_EQ(StoreManager::SHOWCOINS(), 1000);
        EXPECT_EQ(storedStock(MagicBall), 0);
    }
}

}  // namespace
}  // namespace tarnwick
