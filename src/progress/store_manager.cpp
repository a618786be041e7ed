/*
 * Keeps the player's coins, level progress, stars, boosters and power stocks in the preferences.
 * Reads of coins, unlocked levels and stocks bring stray values back into range, and SaveCoins
 * reports each write through ListenerClass. Challenge prizes are first noted as owed and turn into
 * coins when a StoreManager is next created. powerPurse bundles the power stocks, prices and
 * payments into callbacks, so that its user needs no knowledge of the keys.
 */
#include "progress/store_manager.h"

#include <algorithm>

#include "online/game_configs.h"
#include "online/level_file_copies.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/saturating.h"
#include "platform/storage/preferences.h"
#include "progress/events.h"

namespace tarnwick {
namespace {

constexpr int firstCoins = 50;
constexpr int mostBoosters = 3;

// A stored count out of its range, which another tool or an older fault may have left, reads as the nearest sound one.
int storedCount(const char* key, int least = 0, int fallback = 0) {
    return std::max(prefs().getInt(key, fallback), least);
}

}  // namespace

void StoreManager::onCreate() {
    // Must precede the payment. On a new store with 20 coins owed this order gives 50 + 20 = 70;
    // the other way round, the 20 would already be stored and initKEYS would leave out the first
    // 50.
    initKEYS();
    payOwedCoins();
}

std::string StoreManager::APP_PERSISTENT_PATH() {
    return levelFileCopies::cachedPath();
}

std::string StoreManager::PROFILEPIC_PERSISTENT_PATH() {
    return app::dataFolder() + "/friendImage.jpg";
}

// A store that has lost its marker may still hold the player's coins, and they stay.
void StoreManager::initKEYS() {
    if (!prefs().getString(prev_saved_key).empty()) return;
    if (!prefs().holds<int>(KEY_COINS)) prefs().setInt(KEY_COINS, firstCoins);
    // The marker is written last, so an interrupted setup is simply repeated, and coins already
    // stored are not overwritten.
    prefs().setString(prev_saved_key, "datasaved");
}

void StoreManager::SetPrefs() {
    for (const char* counter : {levelsUnlockedStr, levelsUnlockedDaillyChallenge})
        if (!prefs().hasKey(counter)) prefs().setInt(counter, 1);
    if (!prefs().hasKey(BEST_SCORES)) prefs().setIntArray(BEST_SCORES, std::vector<int>(mapLevels));
}

int StoreManager::unlockedLevel() {
    return storedCount(levelsUnlockedStr, 1);
}

int StoreManager::unlockedChallenge() {
    return storedCount(levelsUnlockedDaillyChallenge, 1);
}

int StoreManager::storedCoins(int fallback) {
    return storedCount(KEY_COINS, 0, fallback);
}

// Levels count from 1 while the string counts from 0. A level outside the string has no stars yet
// and reads as '0'.
char StoreManager::starsDigit(int level) {
    const std::string digits = prefs().getString(levelstarsStr);
    return level >= 1 && level <= std::ssize(digits) ? digits[level - 1] : '0';
}

// Returns true only when a map win opens a new level. With level 7 unlocked, winning 7 stores 8
// and returns true, while winning 4 again returns false, though its star is still recorded. A
// challenge win returns false and owes its prize even on a replay.
bool StoreManager::recordWin(int level) {
    if (playingChallenge) {
        const int challenge = level - challengeOffset, unlocked = unlockedChallenge();
        if (challenge >= unlocked) prefs().setInt(levelsUnlockedDaillyChallenge, unlocked + 1);
        oweCoins(challengeReward(challenge));
        return false;
    }
    raiseStars(level, '1');
    if (level < unlockedLevel()) return false;
    prefs().setInt(levelsUnlockedStr, level + 1);
    return true;
}

// Never lowers a rating, since digit characters compare in numeric order. With "31" stored, '1'
// for level 4 first pads to "3100" and then gives "3101". Levels below 1 are refused because they
// would index before the string.
void StoreManager::raiseStars(int level, char digit) {
    if (level < 1) return;
    std::string digits = prefs().getString(levelstarsStr);
    if (std::ssize(digits) < level) digits.resize(level, '0');
    digits[level - 1] = std::max(digits[level - 1], digit);
    prefs().setString(levelstarsStr, digits);
}

int StoreManager::SHOWCOINS() {
    initKEYS();
    return coins = storedCoins();
}

void StoreManager::SaveCoins(int _coins) {
    // Stored before the event is sent, because the listener handles it at once and reads the total
    // afresh.
    prefs().setInt(KEY_COINS, _coins);
    ListenerClass::sendEventTypeOf(M3MEvents::COINS_UPDATED);
}

void StoreManager::AddCoins(int tcoins) {
    // Starts from the stored total and not from the coins field, which may be out of date. The
    // addition stops at the limit of int instead of wrapping.
    coins = saturatingAdd(storedCoins(), tcoins);
    SaveCoins(coins);
    gameConfigs::jarToast(fmt::format("{} Coins Added Successfully..!", tcoins));
}

bool StoreManager::CHECK_COINS_AND_DEDUCT(int deductCoins) {
    // The value in memory serves as a fallback when no total is stored. coins is refreshed even
    // when the purchase is then refused. A price equal to the total is accepted and leaves 0.
    coins = storedCoins(coins);
    if (coins < deductCoins) return false;
    coins -= deductCoins;
    SaveCoins(coins);
    return true;
}

void StoreManager::oweCoins(int prize) {
    prefs().setInt(owedCoinsKey, saturatingAdd(prefs().getInt(owedCoinsKey), prize));
}

void StoreManager::payOwedCoins() {
    const int owed = prefs().getInt(owedCoinsKey);
    // Removed before the coins are added, so that the same debt cannot be paid twice.
    prefs().deleteKey(owedCoinsKey);
    if (owed > 0) AddCoins(owed);
}

PowerPurse StoreManager::powerPurse() {
    struct Ware {
        int price;
        bool (*pay)();
    };
    // Rows are found by indexOf(power), so their order must match it. A missing row would still
    // compile, but leave a price of 0 and a null pay function.
    static constexpr std::array<Ware, allPowers.size()> wares{{
        {lolypop_amt, GET_LOLYPOP},
        {magicball_amt, GET_MAGICALBALL},
        {row_amt, GETROWCLEAR_BOOSTER},
        {column_amt, GETCOLUMNCLEAR_BOOSTER},
        {chocopluspwr_amt, GET_CHOCOPLUSPOWER},
        {freeswitch_amt, GET_FREESWITCH},
        {chocogrid_amt, GET_CHOCOGRID},
        {colorchanger_amt, GET_COLORCHANGER},
    }};
    // unlockedLevel and challenge are fixed when the purse is made, whereas the callbacks read the
    // preferences each time they run.
    return {
        .unlockedLevel = unlockedLevel(),
        .challenge = playingChallenge,
        .noteEarned = [](const EarnedPower& earned) { prefs().setInt(earned.unlockedKey, 1); },
        .stocks =
            [] {
                // Called first because it writes the starting stocks when none are stored, which
                // gives the one-time copy into powerPacks something to take.
                std::vector<int> stocks = getBoosterArray();
                if (!prefs().hasKey("powerPacks")) prefs().setString("powerPacks", prefs().getString(inboosterkey));
                return stocks;
            },
        .keepStocks = saveBoosterArray,
        .coins = SHOWCOINS,
        .packPrice = [](Power power) { return wares[indexOf(power)].price; },
        .payForPack = [](Power power) { return wares[indexOf(power)].pay(); },
        .bought =
            [](Power power) {
                // The parameter must hold a std::string, as the listener tests for that type
                // before it announces a power.
                ListenerClass::sendEventTypeOf(M3MEvents::POWERUP_BUY_STATUS, std::string(identifierOf(power)));
            },
    };
}

std::vector<int> StoreManager::getBoosterArray() {
    std::vector<int> stocks(firstPowerStocks.begin(), firstPowerStocks.end());
    if (!prefs().hasKey(inboosterkey)) {
        saveBoosterArray(stocks);
        return stocks;
    }
    const std::vector<int> stored = prefs().getIntArray(inboosterkey);
    if (stored.size() < stocks.size()) log::error("Only {} of the stored power stocks can be read", stored.size());
    // Stored stocks are laid over the starting ones: a list that is too short leaves the remaining
    // powers at their starting stock, and surplus entries are ignored.
    std::copy_n(stored.begin(), std::min(stored.size(), stocks.size()), stocks.begin());
    for (int& stock : stocks) stock = std::max(stock, 0);
    return stocks;
}

void StoreManager::saveBoosterArray(const std::vector<int>& arr) {
    prefs().setIntArray(inboosterkey, arr);
}

int StoreManager::boosterStock(const char* key) {
    // A stored 7 reads as 3 and a negative stock as 0.
    return std::clamp(prefs().getInt(key), 0, mostBoosters);
}

void StoreManager::setBoosterStock(const char* key, int stock) {
    if (stock > mostBoosters)
        log::error("MAX 3 BOOSTERS POSSIBLE TO SET");
    else
        prefs().setInt(key, stock);
}

void StoreManager::deductBooster(const char* key) {
    // Raising the stock to at least 1 before subtracting keeps an empty one at 0, while 3 becomes
    // 2.
    prefs().setInt(key, std::max(boosterStock(key), 1) - 1);
}

int StoreManager::stockIfChosen(const char* key, int chosen) {
    return chosen == 1 ? boosterStock(key) : 0;
}

void StoreManager::fitStarsToLevels() {
    std::string digits = prefs().getString(levelstarsStr);
    // Only ever lengthens the string, so ratings already stored are kept.
    if (std::ssize(digits) >= mapLevels) return;
    digits.resize(mapLevels, '0');
    prefs().setString(levelstarsStr, digits);
}

}  // namespace tarnwick
