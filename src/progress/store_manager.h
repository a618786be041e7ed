#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "rules/pieces/powers.h"

namespace tarnwick {

// The owner of the player's stored progress and coins: it names the keys, sets the prices and makes every payment.
// A payment either succeeds completely or changes nothing. As a component it only grants the first coins, and
// those still owed from the last run.
// The coins that a challenge, numbered from 1, pays.
constexpr int challengeReward(int challenge) {
    constexpr int DCMoney1 = 50;
    constexpr int DCMoney2 = 100;
    return challenge <= 10 ? DCMoney1 : DCMoney2;
}

class StoreManager : public Component {
public:
    static inline int& mapLevels = perRun(0);         // In the level file.
    static inline int& challengeLevels = perRun(20);  // Likewise.
    static inline int& openedLevel = perRun(0);       // The level last opened from the map.
    static inline bool& playingChallenge = perRun(false);
    // Challenge n is this level plus n in the level file.
    static constexpr int challengeOffset = 999;

    static constexpr const char* prev_saved_key = "Tarnwick";  // Set once the first coins have been granted.
    static constexpr const char* KEY_COINS = "GAMEKEY4COINS";
    static constexpr const char* owedCoinsKey = "CoinsOwed";
    static constexpr const char* BOOSTER_KEY1 = "myBoosterKey1";  // Colour ball.
    static constexpr const char* BOOSTER_KEY2 = "myBoosterKey2";  // Vertical stripe.
    static constexpr const char* BOOSTER_KEY3 = "myBoosterKey3";  // Horizontal stripe.
    // Whether the pre-level boosters' slots are unlocked.
    static constexpr const char* booster1_unlock = "booster1unlock";
    static constexpr const char* booster2_unlock = "booster2unlock";
    static constexpr const char* booster3_unlock = "booster3unlock";
    static constexpr const char* inboosterkey = "BOOSTERSVELMO";       // The stocks of the in-level powers.
    static constexpr const char* levelstarsStr = "levelstarsdata_87";  // A digit a level.
    // The highest level and challenge that may be played. Each passes the last one once that is won.
    static constexpr const char* levelsUnlockedStr = "levelsUnlock_87";
    static constexpr const char* levelsUnlockedDaillyChallenge = "levelsUnlockDaillyChallenge";
    static constexpr const char* BEST_SCORES = "HighScore";
    static constexpr const char* DAILY_BEST_SCORE = "DailyHighScore";
    static constexpr const char* CherryUsed = "CherryUsed";      // Merge objects collected, over all levels.
    static constexpr const char* ClimbingUsed = "ClimbingUsed";  // Climbing characters, likewise.
    static constexpr const char* FBLOGIN_FIRSTTIME = "FBLoginForFirstTime";

    // A power is earned by winning its level, and its key records that this has been announced. The rules of the
    // powers hold them (rules/pieces/powers.h).
    static constexpr int LOLIPOP_UNLOCK_LVL = earnedPowerOf(Power::Lollipop).afterLevel;
    static constexpr int CHACOPLUS_UNLOCK_LVL = earnedPowerOf(Power::ZipZap).afterLevel;
    static constexpr int GRID_UNLOCK_LVL = earnedPowerOf(Power::GridBomb).afterLevel;
    static constexpr int MAGIC_UNLOCK_LVL = earnedPowerOf(Power::MagicBall).afterLevel;
    static constexpr int SWAP_UNLOCK_LVL = earnedPowerOf(Power::FreeSwitch).afterLevel;
    static constexpr const char* LOLIPOP_UNLOCK_LVL_STR = earnedPowerOf(Power::Lollipop).unlockedKey;
    static constexpr const char* CHACOPLUS_UNLOCK_LVL_STR = earnedPowerOf(Power::ZipZap).unlockedKey;
    static constexpr const char* GRID_UNLOCK_LVL_STR = earnedPowerOf(Power::GridBomb).unlockedKey;
    static constexpr const char* MAGIC_UNLOCK_LVL_STR = earnedPowerOf(Power::MagicBall).unlockedKey;
    static constexpr const char* SWAP_UNLOCK_LVL_STR = earnedPowerOf(Power::FreeSwitch).unlockedKey;

    // The in-level powers' identifiers, in the order of their stocks.
    static constexpr const char* LOLYPOP = identifierOf(Power::Lollipop);
    static constexpr const char* MAGICBALL = identifierOf(Power::MagicBall);
    static constexpr const char* ROCKET_H = identifierOf(Power::RowRocket);
    static constexpr const char* ROCKET_V = identifierOf(Power::ColumnRocket);
    static constexpr const char* REZIR_PLUS_PWR = identifierOf(Power::ZipZap);
    static constexpr const char* FREESWITCH = identifierOf(Power::FreeSwitch);
    static constexpr const char* CHOCOGRID = identifierOf(Power::GridBomb);
    static constexpr const char* COLORCHANGER = identifierOf(Power::ColourChanger);

    static constexpr std::array firstPowerStocks{2, 1, 0, 0, 2, 2, 2, 0};

    static constexpr int moves_amt = 25;
    static constexpr int life_amt = 100;
    static constexpr int time_amt = 25;
    static constexpr int row_amt = 50;
    static constexpr int column_amt = 75;
    static constexpr int colorBomb_amt = 125;
    static constexpr int lolypop_amt = 50;
    static constexpr int magicball_amt = 125;
    static constexpr int chocopluspwr_amt = 125;
    static constexpr int freeswitch_amt = 75;
    static constexpr int chocogrid_amt = 100;
    static constexpr int colorchanger_amt = 100;
    static constexpr int skiplevel_amt = 300;

    // Gives the stored stars a digit for each level of the level file.
    static void fitStarsToLevels();

    static inline int& NoOfLives = perRun(0);  // The lives clock keeps this equal to the stored count.
    static inline int& coins = perRun(0);      // As of the last coin operation.
    // 1 while that booster is chosen for the next level.
    static inline int& isBooster1_selected = perRun(0);
    static inline int& isBooster2_selected = perRun(0);
    static inline int& isBooster3_selected = perRun(0);

    static std::string APP_PERSISTENT_PATH();         // The cached level file.
    static std::string PROFILEPIC_PERSISTENT_PATH();  // A friend's downloaded picture.

    // What a first run lacks: the coins; and the two counters and the best scores, once the level count is known.
    static void initKEYS();
    static void SetPrefs();

    static int unlockedLevel();
    static int unlockedChallenge();
    // The level's digit of the stored stars; '0' where there is none.
    static char starsDigit(int level);
    // A level never loses a star.
    static void raiseStars(int level, char digit);
    // Keeps what winning the level earns: on the map its first star, and the next level when it was the furthest
    // open; on the challenge track the next challenge likewise, and the challenge's reward. True when the map's
    // furthest level was won.
    static bool recordWin(int level);

    // The stored coin total, never below 0; `fallback` while none is stored.
    static int storedCoins(int fallback = 0);
    static int SHOWCOINS();
    static void SaveCoins(int _coins);
    static void AddCoins(int tcoins);
    static bool CHECK_COINS_AND_DEDUCT(int deductCoins);
    // A prize is stored as soon as it is won, and joins the balance when it has been shown. Should the game be closed
    // in between, the next launch pays it.
    static void oweCoins(int prize);
    static void payOwedCoins();

    static bool GETMOVES() { return CHECK_COINS_AND_DEDUCT(moves_amt); }
    static bool GETTIME() { return CHECK_COINS_AND_DEDUCT(time_amt); }
    static bool GETSKIPLEVEL() { return CHECK_COINS_AND_DEDUCT(skiplevel_amt); }
    static bool GETLIVES() { return CHECK_COINS_AND_DEDUCT(life_amt); }
    static bool GETCOLOR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(colorBomb_amt); }
    static bool GETROWCLEAR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(row_amt); }
    static bool GETCOLUMNCLEAR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(column_amt); }
    static bool GET_LOLYPOP() { return CHECK_COINS_AND_DEDUCT(lolypop_amt); }
    static bool GET_MAGICALBALL() { return CHECK_COINS_AND_DEDUCT(magicball_amt); }
    static bool GET_CHOCOPLUSPOWER() { return CHECK_COINS_AND_DEDUCT(chocopluspwr_amt); }
    static bool GET_FREESWITCH() { return CHECK_COINS_AND_DEDUCT(freeswitch_amt); }
    static bool GET_CHOCOGRID() { return CHECK_COINS_AND_DEDUCT(chocogrid_amt); }
    static bool GET_COLORCHANGER() { return CHECK_COINS_AND_DEDUCT(colorchanger_amt); }

    // The stocks of the eight in-level powers; always eight, whatever is stored.
    static std::vector<int> getBoosterArray();
    static void saveBoosterArray(const std::vector<int>& arr);
    // What the power strip of a level is handed: the player's progress, the stocks and the payments for packs.
    static PowerPurse powerPurse();

    // The stocks of the three pre-level boosters, from 0 to 3.
    static int GET_BOOSTER1_SAVED() { return boosterStock(BOOSTER_KEY1); }
    static int GET_BOOSTER2_SAVED() { return boosterStock(BOOSTER_KEY2); }
    static int GET_BOOSTER3_SAVED() { return boosterStock(BOOSTER_KEY3); }
    static void SET_BOOSTER1(int num) { setBoosterStock(BOOSTER_KEY1, num); }
    static void SET_BOOSTER2(int num) { setBoosterStock(BOOSTER_KEY2, num); }
    static void SET_BOOSTER3(int num) { setBoosterStock(BOOSTER_KEY3, num); }
    static void DEDUCT_A_BOOSTER1() { deductBooster(BOOSTER_KEY1); }
    static void DEDUCT_A_BOOSTER2() { deductBooster(BOOSTER_KEY2); }
    static void DEDUCT_A_BOOSTER3() { deductBooster(BOOSTER_KEY3); }
    // The whole stock while the booster is chosen, else 0.
    static int GET_BOOSTER1_SELECTED() { return stockIfChosen(BOOSTER_KEY1, isBooster1_selected); }
    static int GET_BOOSTER2_SELECTED() { return stockIfChosen(BOOSTER_KEY2, isBooster2_selected); }
    static int GET_BOOSTER3_SELECTED() { return stockIfChosen(BOOSTER_KEY3, isBooster3_selected); }
    static void clearBoosterChoices() { isBooster1_selected = isBooster2_selected = isBooster3_selected = 0; }

private:
    void onCreate() override;

    static int boosterStock(const char* key);
    static void setBoosterStock(const char* key, int stock);
    static void deductBooster(const char* key);
    static int stockIfChosen(const char* key, int chosen);
};

}  // namespace tarnwick
