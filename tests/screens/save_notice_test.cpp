/*
 * Makes saving fail in several ways and checks what the player is told and what is stored in the
 * end. The store is locked by a second connection, filled with garbage before the start, or
 * deleted along with its folder during play. Coins are then added to cause a save, and half a
 * second of game time is given for the notice to appear.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "driver/temp_folder.h"
#include "platform/host/app.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "shell/screens/save_notice.h"
#include "support/game.h"

namespace tarnwick {
namespace {

TEST(SaveNotice, IsShownOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
    Game game;
    game.openMap();
    const auto shown = [&] {
        return std::pair(game.showsText(SaveNotice::failingText), game.showsText(SaveNotice::savingText));
    };
    EXPECT_EQ(shown(), std::pair(false, false));

    sqlite3* other = nullptr;  // Another program, which holds the store's lock.
    ASSERT_EQ(sqlite3_open((app::dataFolder() + "/preferences.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    StoreManager::AddCoins(10);
    game.wait(0.5f);
    EXPECT_EQ(shown(), std::pair(true, false));
    game.wait(5);
    StoreManager::AddCoins(10);
    game.wait(0.5f);
    EXPECT_EQ(shown(), std::pair(false, false)) << "Once is enough";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No coins are added after the lock is released, so the game has to try the save again by
    // itself.
    game.wait(0.5f);
    EXPECT_EQ(shown(), std::pair(false, true));
    game.wait(5);
    EXPECT_EQ(shown(), std::pair(false, false));
    // Both additions made under the lock are in the total: 50 + 10 + 10.
    EXPECT_EQ(prefs().getInt(StoreManager::KEY_COINS), 70);
}

TEST(SaveNotice, SaysThatADamagedSavedGameGaveWayToANewOne) {
    for (const bool damaged : {false, true}) {
        // Declared before the game, so that the folder outlives it.
        const TempFolder data;
        if (damaged) {
            // A run of x lacks the header of an SQLite database, so the file cannot be read as
            // one.
            ASSERT_TRUE(replaceFile(data.path() / "preferences.db", std::string(4096, 'x')));
        }
        Game game({.dataDir = data.path()});
        game.openMap();
        EXPECT_EQ(game.showsText(SaveNotice::damagedText), damaged);
        game.wait(10);
        EXPECT_FALSE(game.showsText(SaveNotice::damagedText));
        EXPECT_FALSE(game.showsText(SaveNotice::failingText));
    }
}

// The player, or a cleaning tool, deletes the data folder while the game runs.
TEST(SaveNotice, AFolderDeletedInPlayIsMadeAgainByTheNextSaveOrThePlayerIsTold) {
    for (const bool canBeMadeAgain : {true, false}) {
        const TempFolder data;
        {
            // The inner block ends the game before the store is opened afresh below, so the final
            // checks read what reached the disk.
            Game game({.dataDir = data.path()});
            game.openMap();
            StoreManager::SaveCoins(900);
            game.step();
            std::filesystem::remove_all(data.path());
            if (!canBeMadeAgain) {
                // A plain file under the folder's name keeps the folder from being made again
                // until it is removed.
                ASSERT_TRUE(replaceFile(data.path(), "in the way"));
            }
            StoreManager::AddCoins(10);
            game.wait(0.5f);
            EXPECT_EQ(game.showsText(SaveNotice::failingText), !canBeMadeAgain);
            if (!canBeMadeAgain) std::filesystem::remove(data.path());
            StoreManager::AddCoins(10);
            game.wait(0.5f);
            EXPECT_FALSE(game.showsText(SaveNotice::failingText));
        }
        const Preferences stored(data.path());
        // 900 + 10 + 10, even where the first addition could not be saved: the game kept it in
        // memory and the next save carried it along.
        EXPECT_EQ(stored.getInt(StoreManager::KEY_COINS), 920);
        EXPECT_EQ(stored.getString(StoreManager::prev_saved_key), "datasaved");
    }
}

}  // namespace
}  // namespace tarnwick
