/*
 * Checks what the store hands out and how it reads what it finds: first-run gifts, payments,
 * booster stocks, and values that are missing, out of range or of the wrong type. Damaged values
 * are put into the preferences before the map opens, then read back through the same functions and
 * labels that the game uses. Tests that need no map run on a bare stage. The preferences are the
 * shared state, so the order of writing, opening and reading matters.
 */
#include "driver/temp_folder.h"
#include "map_game.h"
#include "online/game_services.h"
#include "presentation/sound_player.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

TEST(Store, AFirstRunIsGivenItsCoinsLivesAndCountersOnce) {
    Game game;
    game.openMap();
    EXPECT_EQ(StoreManager::SHOWCOINS(), 50);
    EXPECT_EQ(CountTimer::storedLives(), 5);
    EXPECT_EQ(StoreManager::unlockedLevel(), 1);
    EXPECT_EQ(StoreManager::unlockedChallenge(), 1);
    // The round brackets make one zero for each level; curly ones would make a list holding a
    // single number.
    EXPECT_EQ(prefs().getIntArray("HighScore"), std::vector<int>(LController::totallevels));
    EXPECT_EQ(prefs().getString("levelstarsdata_87"), std::string(LController::totallevels, '0'));

    // An empty purse reads as zero and does not bring the opening 50 coins back.
    StoreManager::SaveCoins(0);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 0);
}

// A store that has lost its first-run marker, or holds it as another type, is not a first run when it holds progress:
// only what is missing is filled in.
TEST(Store, AStoreWithoutItsMarkerKeepsTheProgressThatItHolds) {
    for (const bool markerOfAnotherType : {false, true}) {
        // The folder must outlive the game, and the inner block closes the first set of
        // preferences, after its commit, before the game opens the same data.
        const TempFolder folder;
        {
            Preferences stored(folder.path());
            if (markerOfAnotherType) stored.setInt(StoreManager::prev_saved_key, 1);
            stored.setInt(coinsKey, 5000);
            stored.setInt(unlockedKey, 12);
            stored.commit();
        }
        Game game({.dataDir = folder.path()});
        game.openMap();
        EXPECT_EQ(StoreManager::SHOWCOINS(), 5000);
        EXPECT_TRUE(game.showsText("5000"));
        EXPECT_EQ(StoreManager::unlockedLevel(), 12);
        // No lives were stored, so they are filled in with five, while the coins and the level
        // keep their values.
        EXPECT_EQ(CountTimer::storedLives(), 5);
        EXPECT_EQ(prefs().getString(StoreManager::prev_saved_key), "datasaved");
    }
}

TEST(Store, APaymentIsWholeOrNothingAndTheHeaderFollowsAtOnce) {
    MapGame game({{coinsKey, 137}});
    game.openMap();
    // The reference is taken once and no time passes between a payment and its check, so the
    // header has to be rewritten within the call itself.
    const Label& header = *TargetBoard::obj->TotalCoins;

    // One coin too few takes nothing: the purse stays at 137 and is not emptied towards the price.
    EXPECT_FALSE(StoreManager::CHECK_COINS_AND_DEDUCT(138));
    EXPECT_EQ(header.text, "137");
    EXPECT_TRUE(StoreManager::CHECK_COINS_AND_DEDUCT(137));
    EXPECT_EQ(header.text, "0");
    StoreManager::AddCoins(12);
    EXPECT_EQ(header.text, "12");
    EXPECT_EQ(prefs().getInt(coinsKey), 12);
}

TEST(Store, ABoosterStockStaysBetweenNoneAndThree) {
    Stage stage;
    StoreManager::SET_BOOSTER2(3);
    StoreManager::SET_BOOSTER2(4);
    // The selected count stays zero until the booster is chosen, whatever the stock holds. Once
    // chosen it reads 3, since storing 4 did not lift it above the limit.
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 0);
    StoreManager::isBooster2_selected = 1;
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 3);
    // Four uses of a stock of three end at zero, not at minus one.
    for (int use = 0; use < 4; ++use) StoreManager::DEDUCT_A_BOOSTER2();
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SAVED(), 0);
}

TEST(Store, ThereAreAlwaysEightPowerStocks) {
    Stage stage;
    const std::vector first{2, 1, 0, 0, 2, 2, 2, 0};
    EXPECT_EQ(StoreManager::getBoosterArray(), first);
    // A short list replaces the first entries, and the other six come from the starting stocks.
    // Text that cannot be decoded gives the whole starting list.
    StoreManager::saveBoosterArray({7, 8});
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{7, 8, 0, 0, 2, 2, 2, 0}));
    prefs().setString(StoreManager::inboosterkey, "not Base64!");
    EXPECT_EQ(StoreManager::getBoosterArray(), first);
}

TEST(Store, ACountStoredOutOfItsRangeReadsAsTheNearestSoundOne) {
    MapGame game({{coinsKey, -40},
                  {StoreManager::BOOSTER_KEY1, -2},
                  {StoreManager::BOOSTER_KEY2, 9},
                  {unlockedKey, -5},
                  {StoreManager::levelsUnlockedDaillyChallenge, 0}});
    // These lists are written after the game is built and before the map opens, so the map itself
    // has to cope with them.
    prefs().setIntArray(StoreManager::inboosterkey, {-3, 1, 0, 0, 2, 2, 2, -1});
    prefs().setIntArray(GSConfig::countersKey, std::vector<int>(GSConfig::counterCount, -7));
    game.openMap();

    // The reads are kept as functions because the header exists only once the map is open, and so
    // that a failure can name the value it concerns.
    const std::pair<const char*, std::function<int()>> reads[] = {
        {"coins", StoreManager::SHOWCOINS},
        {"the header's coins", [] { return std::stoi(TargetBoard::obj->TotalCoins->text); }},
        {"booster 1", StoreManager::GET_BOOSTER1_SAVED},
        {"a lifetime counter", [] { return GSConfig::objCollectList().front(); }},
        {"the first power", [] { return StoreManager::getBoosterArray().front(); }},
        {"the last power", [] { return StoreManager::getBoosterArray().back(); }},
    };
    for (const auto& [what, read] : reads) EXPECT_EQ(read(), 0) << what;
    // Too high a count falls to the upper limit, 9 to 3, while the two unlocked numbers rise to 1,
    // the lowest level there is.
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SAVED(), 3);
    EXPECT_EQ(StoreManager::unlockedLevel(), 1);
    EXPECT_EQ(StoreManager::unlockedChallenge(), 1);
    EXPECT_TRUE(MapGame::walkerIsOn(1));

    EXPECT_FALSE(StoreManager::CHECK_COINS_AND_DEDUCT(1));
    // The sum starts from the corrected purse: five coins added to a stored -40 give 5, not -35.
    // The lifetime counter likewise goes from -7 to 1.
    StoreManager::AddCoins(5);
    EXPECT_EQ(prefs().getInt(coinsKey), 5);
    GSConfig::count(Lifetime{});
    EXPECT_EQ(GSConfig::objCollectList().front(), 1);
}

// Another tool, or a store edited by hand, may leave a number as text. Where a missing key would have a default of its
// own, that is what such a value reads as.
TEST(Store, AValueStoredAsTheWrongTypeReadsAsTheNearestSoundOne) {
    // Nothing is converted: the text 2 gives no boosters and the fraction type's 4 unlocks just
    // level 1. Lives and the two sound settings have defaults of their own, so they read as full
    // and on.
    MapGame game;
    prefs().setString(livesKey, "three");
    prefs().setString(SETTINGUTILS::soundKEY, "on");
    prefs().setFloat(SETTINGUTILS::musicKEY, 1.f);
    prefs().setFloat(unlockedKey, 4.f);
    prefs().setString(StoreManager::BOOSTER_KEY1, "2");
    game.openMap();

    EXPECT_EQ(CountTimer::storedLives(), CountTimer::MAX_NO_OF_LIVES);
    EXPECT_TRUE(game.showsText("Full"));
    EXPECT_TRUE(SETTINGUTILS::sound);
    EXPECT_TRUE(SETTINGUTILS::music);
    EXPECT_EQ(StoreManager::unlockedLevel(), 1);
    EXPECT_EQ(StoreManager::GET_BOOSTER1_SAVED(), 0);
}

}  // namespace
}  // namespace tarnwick
