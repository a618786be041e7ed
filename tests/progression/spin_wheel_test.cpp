/*
 * Plays the spin wheel through its buttons and compares the coins paid with the number nearest the
 * pointer. A test usually stores coins and a spin count, opens the map, opens the wheel, spins it
 * to rest and reads the purse. With no spin count stored the spin is free; with a count of one it
 * costs the bet. The helpers must run in that order, since the wheel component is not found until
 * its page has been opened.
 */
#include <set>

#include "map_game.h"
#include "shell/map/spin_wheel.h"

namespace tarnwick {
namespace {

constexpr UtcTime day = 24 * 3600;

// The result of the search is dereferenced unchecked, so the button must have brought the wheel up
// within the two seconds.
Spinit& openWheel(Game& game) {
    game.click("SpinWheelBtn");
    game.wait(2);
    return *findComponent<Spinit>();
}

// The purse and the win labels are read after the extra 0.6 seconds, not at the instant the wheel
// stops.
void spinToRest(MapGame& game, const Spinit& wheel) {
    game.click("SpinBtn");
    game.until([&] { return !wheel.isSpinning(); }, "the wheel to stop");
    game.wait(0.6f);
}

// What the player reads: the number on the wheel that is nearest to the pointer.
float multiplierShown(const Spinit& wheel) {
    const Vec3 pointer = Calc::obj->Targetpoint->position();
    float nearest = 1000;
    std::string text;
    for (const Object* spoke : wheel.SpinWheel->children()) {
        const Label* label = spoke->getInChildren<Label>();
        if (!label) continue;
        const Vec3 gap = label->object().position() - pointer;
        if (const float distance = std::hypot(gap.x, gap.y); distance < nearest) {
            nearest = distance;
            text = label->text;
        }
    }
    // The label's first character is dropped before the number is read. If no label was found the
    // text is empty and substr throws, which fails the test.
    return std::stof(text.substr(1));
}

// Two raises take the bet from 5 to 15. Wins are cut to whole coins: 0.5 pays 7 and 1.5 pays 22.
// The worst spin loses 8 coins, so forty lose at most 320 of the 1000 and the purse cannot run
// dry.
TEST(SpinWheel, PaysWhatItsPointerShows) {
    MapGame game({{coinsKey, 1000}, {Spinit::spinCountKey, 1}});
    game.openMap();
    const Spinit& wheel = openWheel(game);
    game.click("Spin_Plus");
    game.click("Spin_Plus");
    std::set<float> seen;
    for (int spin = 0; spin < 40; ++spin) {
        const int before = StoreManager::SHOWCOINS();
        spinToRest(game, wheel);
        // insert returns the element whether or not it is new, so a repeated multiplier is still
        // available for the checks below.
        const float multiplier = *seen.insert(multiplierShown(wheel)).first;
        EXPECT_EQ(StoreManager::SHOWCOINS(), before - 15 + static_cast<int>(15 * multiplier));
        EXPECT_EQ(std::stof(wheel.GetNo->text), multiplier);
        EXPECT_EQ(wheel.GetCoins->text, " " + std::to_string(StoreManager::SHOWCOINS() - before + 15))
            << "The win reads what was paid.";
    }
    EXPECT_EQ(seen, (std::set<float>{0.5f, 1, 1.5f, 2}));
    // Forty spins on top of a stored one leave the count at 10, so it stops there.
    EXPECT_EQ(prefs().getInt(Spinit::spinCountKey), 10);
}

// The same seed is played twice, once ended right after the click and once after ten seconds.
// Equal purses after the relaunch show that the win is neither lost nor paid twice.
TEST(SpinWheel, ASpinThatIsCutShortIsPaidAtTheNextLaunch) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const auto coinsAfterSpinning = [seed](float duration) {
            // The folder outlives both games, and the inner block ends the first game before the
            // second opens the same data.
            const TempFolder folder;
            {
                Game game({.dataDir = folder.path()}, seed);
                game.openMap();
                openWheel(game);
                game.click("SpinBtn");
                game.wait(duration);
            }
            Game game({.dataDir = folder.path()});
            game.launch();
            return StoreManager::SHOWCOINS();
        };
        EXPECT_EQ(coinsAfterSpinning(0), coinsAfterSpinning(10));
    }
}

// Paid spins come to rest all round the wheel, so a bet is worth the mean of what each angle pays.
TEST(SpinWheel, EveryAnglePaysAndOnAverageLessThanTheBet) {
    MapGame game({{coinsKey, 100}, {Spinit::spinCountKey, 1}});
    game.openMap();
    const Spinit& wheel = openWheel(game);
    for (int bet = wheel.minbetamt; bet <= wheel.maxbetamt; bet += Spinit::betIncrement) {
        SCOPED_TRACE(testing::Message() << "bet " << bet);
        constexpr int angles = 720;
        int paid = 0;
        for (int step = 0; step < angles; ++step) {
            // The wheel is turned by hand in half-degree steps, so the result depends on neither
            // the seed nor the spin's motion.
            wheel.SpinWheel->localRotation.z = -360.f * static_cast<float>(step) / angles;
            const int win = static_cast<int>(Calc::obj->getvalues() * static_cast<float>(bet));
            ASSERT_GT(win, 0) << "at " << step / 2.f << " degrees";
            paid += win;
        }
        // For a bet of 5 over 720 angles, the sum must lie between 2880 and 3600. Cutting to whole
        // coins weighs most on small bets, where half of 5 pays 2, so each bet is checked
        // separately.
        EXPECT_LT(paid, bet * angles);
        EXPECT_GT(paid, bet * angles * 8 / 10) << "A bet should still be worth a spin.";
    }
}

TEST(SpinWheel, TheBetStaysWithinItsBoundsAndThePurse) {
    // The bet can be raised to 20 with 19 coins in the purse; it is the spin that is refused. The
    // remainder gives the expected purse: 19 stays 19, and 20 becomes 0 while the wheel turns.
    for (const int coins : {19, 20}) {
        MapGame game({{coinsKey, coins}, {Spinit::spinCountKey, 1}});
        game.openMap();
        const Spinit& wheel = openWheel(game);
        game.click("Spin_Minus");
        EXPECT_EQ(wheel.BetAmount->text, "5");
        for (int raise = 0; raise < 5; ++raise) game.click("Spin_Plus");
        EXPECT_EQ(wheel.BetAmount->text, "20");

        game.click("SpinBtn");
        EXPECT_EQ(wheel.isSpinning(), coins == 20);
        EXPECT_EQ(StoreManager::SHOWCOINS(), coins % 20);
    }
}

TEST(SpinWheel, EveryFreeSpinCostsNothingAndStartsANewPeriod) {
    MapGame game({{coinsKey, 0}});
    game.openMap();
    EXPECT_EQ(findComponent<Spinit>(), nullptr);
    for (int period = 0; period < 3; ++period) {
        const Spinit& wheel = openWheel(game);
        EXPECT_EQ(wheel.BetAmount->text, "Free");
        // Raising has no effect on a free spin, whose win is still reckoned on 5 coins.
        game.click("Spin_Plus");
        const int before = StoreManager::SHOWCOINS();
        spinToRest(game, wheel);
        EXPECT_EQ(StoreManager::SHOWCOINS(), before + static_cast<int>(5 * multiplierShown(wheel)));
        EXPECT_GT(StoreManager::SHOWCOINS(), before) << "A free spin never pays nothing.";

        // A minute short of a day the wheel still asks for a bet; a further day ends the period,
        // and the next round finds a free spin again.
        game.moveClock(day - 60);
        game.reloadMap();
        EXPECT_EQ(openWheel(game).BetAmount->text, "5");
        game.moveClock(day);
        game.reloadMap();
    }
}

// A broken date gives no free spin at once: the period begins at the reload, and the open page
// turns to Free when a day has passed.
TEST(SpinWheel, AStoredStartThatIsNoDateStartsANewPeriod) {
    MapGame game({{Spinit::spinCountKey, 3}});
    game.openMap();
    prefs().setInt("Month", 13);
    game.reloadMap();
    const Spinit& wheel = openWheel(game);
    EXPECT_EQ(wheel.BetAmount->text, "5");
    game.moveClock(day + 1);
    game.wait(0.1f);
    EXPECT_EQ(wheel.BetAmount->text, "Free");
}

// The second click on the wheel takes no second bet: 100 less 5, plus the 1000 added meanwhile, is
// 1095. A total fixed when the spin began would lose those 1000 coins.
TEST(SpinWheel, ClosingMidSpinWaitsForTheWinWhichJoinsTheStoredTotal) {
    MapGame game({{coinsKey, 100}, {Spinit::spinCountKey, 1}});
    game.openMap();
    const Spinit& wheel = openWheel(game);
    game.click("Wheel");
    game.click("Wheel");
    StoreManager::AddCoins(1000);
    game.click("Spin_Close");
    game.untilButton("Level1");

    EXPECT_FALSE(wheel.isSpinning());
    EXPECT_EQ(StoreManager::SHOWCOINS(), 1095 + static_cast<int>(5 * multiplierShown(wheel)));
}

}  // namespace
}  // namespace tarnwick
