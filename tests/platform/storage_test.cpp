/*
 * Checks what becomes of saved preferences when the store is damaged, locked, deleted, out of disk
 * space or abandoned by a killed process, and that replacing a file is all or nothing. The fixture
 * holds one open Preferences at a time, and relaunch() closes and reopens it, so that what is read
 * afterwards comes from disk and not from memory. Faults come from FullDisk, which limits this
 * whole process, from OtherProgram, which works on the store over its own SQLite connection, and
 * from forked children that are killed.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include "driver/temp_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// While it lives, no file of this process can be written past its first byte. Unlike permissions, this binds root too.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default kills the process. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops: an unprivileged process could not raise a lowered hard limit
        // again, as the destructor must.
        const rlimit none{1, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can exceed it once the signal has its old
        // handler.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

// A second connection to the store, as another program would open it.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& store) { sqlite3_open(store.c_str(), &database_); }
    ~OtherProgram() {
        // The thread uses the connection, so it has to end before that is closed.
        if (releasing_.joinable()) releasing_.join();
        sqlite3_close(database_);
    }

    int run(const std::string& sql) { return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr); }
    // Takes the lock that a writer needs; EXCLUSIVE keeps readers out as well.
    void lock(const char* kind = "IMMEDIATE") { ASSERT_EQ(run(std::string("BEGIN ") + kind), SQLITE_OK); }
    void unlock() { ASSERT_EQ(run("ROLLBACK"), SQLITE_OK); }
    // Returns at once, so that the caller can block on the lock meanwhile. Call it once per
    // object: assigning to a thread that is still joinable ends the program.
    void unlockAfter(std::chrono::milliseconds delay) {
        releasing_ = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            run("ROLLBACK");
        });
    }

private:
    sqlite3* database_ = nullptr;
    std::thread releasing_;
};

class Storage : public testing::Test {
protected:
    // If the constructor throws, prefs is left empty, and a test may simply call this again.
    Preferences& relaunch() {
        prefs.reset();
        return prefs.emplace(folder);
    }

    TempFolder temp;
    // Neither level exists at first, so opening Preferences has to make both.
    std::filesystem::path folder = temp.path() / "not yet" / "made";
    std::optional<Preferences> prefs;
};

TEST_F(Storage, CommittedValuesComeBackWithTheirTypes) {
    // Five bytes: two for é in UTF-8, then a quote, a NUL and a semicolon. Without the length, the
    // string would end at the NUL.
    const std::string awkward("é'\0;", 5);
    relaunch().setInt("coins", -7);
    prefs->setFloat("whole", 2.f);
    // SQLite stores a bound NaN as NULL, so NaN needs care to come back as a float.
    prefs->setFloat("nan", NAN);
    // Taken for a number, this would come back as 12.
    prefs->setString("digits", "012");
    prefs->setString("empty", "");
    prefs->setString(awkward, awkward);
    prefs->setInt("deleted", 1);
    prefs->commit();
    // The row is already on disk by now, so the deletion itself has to be saved too.
    prefs->deleteKey("deleted");
    prefs->commit();
    prefs->setInt("uncommitted", 1);

    relaunch();
    EXPECT_EQ(prefs->getInt("coins"), -7);
    EXPECT_EQ(prefs->getFloat("whole"), 2.f);
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    EXPECT_EQ(prefs->find("digits"), Preferences::Value("012"));
    EXPECT_EQ(prefs->getString("empty", "fallback"), "");
    EXPECT_EQ(prefs->getString(awkward), awkward);
    // Asking for a value as another type gives the fallback, even where it would convert exactly,
    // as 2.0 would to 2.
    EXPECT_EQ(prefs->getInt("whole", 9), 9);
    EXPECT_EQ(prefs->getString("coins", "fallback"), "fallback");
    EXPECT_FALSE(prefs->hasKey("deleted"));
    EXPECT_FALSE(prefs->hasKey("uncommitted"));
}

TEST_F(Storage, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    relaunch();
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    // /dev/null is no directory, so nothing can be made beneath it, even by root.
    EXPECT_THAT([] { Preferences nowhere("/dev/null/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/data")));
}

TEST_F(Storage, EachDamagedStoreIsKeptAndAFreshOneBegun) {
    relaunch().setInt("coins", 1);
    prefs->commit();
    prefs.reset();
    const std::string sound = readFile(folder / "preferences.db").value();

    // The order matters: the folder is not cleared between cases, so each damaged store finds the
    // earlier names taken and gets the next number. The last case keeps the file's length and
    // spoils only its second half.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(2000, 'x'), "preferences.db.damaged"},
        {sound.substr(0, sound.size() / 2), "preferences.db.damaged-2"},
        {sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xff'), "preferences.db.damaged-3"},
    };
    for (const auto& [bytes, keptAs] : cases) {
        prefs.reset();
        ASSERT_TRUE(replaceFile(folder / "preferences.db", bytes));
        EXPECT_FALSE(relaunch().hasKey("coins")) << keptAs;
        prefs->setInt("coins", 2);
        prefs->commit();
        EXPECT_EQ(relaunch().getInt("coins"), 2) << keptAs;
        EXPECT_EQ(readFile(folder / keptAs), bytes) << keptAs;
    }
}

// A first run that saved and was then killed, which leaves what it saved in the store's write-ahead log alone.
void killAfterFirstSave(const std::filesystem::path& folder) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences first(folder);
        first.setInt("coins", 900);
        first.commit();
        // SIGKILL runs no destructors. An orderly close would let SQLite move the log into the
        // database and delete it.
        std::raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

TEST_F(Storage, AWriteAheadLogThatHasLostCommitsIsDamage) {
    const std::filesystem::path log = folder / "preferences.db-wal";
    // SQLite by itself takes the first invalid frame for the end of the log and opens the store
    // without the commits that followed, so such a loss has to be detected separately.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a flipped byte", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"a flipped byte in its header", [](std::string& bytes) { bytes[18] ^= 0x01; }},
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        prefs.reset();
        // Starting from nothing each time keeps the damaged copy's name free of a number.
        std::filesystem::remove_all(folder);
        killAfterFirstSave(folder);
        std::string bytes = readFile(log).value_or("");
        ASSERT_FALSE(bytes.empty());
        apply(bytes);
        ASSERT_TRUE(replaceFile(log, bytes));

        EXPECT_FALSE(relaunch().hasKey("coins"));
        EXPECT_EQ(prefs->damagedCopy(), folder / "preferences.db.damaged");
        EXPECT_EQ(readFile(folder / "preferences.db.damaged-wal"), bytes);
        prefs->setInt("coins", 1);
        prefs->commit();
        EXPECT_EQ(relaunch().getInt("coins"), 1);
        // The copy is reported only by the launch that set it aside, though its files are still
        // there.
        EXPECT_TRUE(prefs->damagedCopy().empty());
    }

    prefs.reset();
    std::filesystem::remove_all(folder);
    killAfterFirstSave(folder);
    EXPECT_EQ(relaunch().getInt("coins"), 900) << "A sound log is no damage";
    EXPECT_TRUE(prefs->damagedCopy().empty());
}

TEST_F(Storage, WritesThatCouldNotBeSavedGoWithTheNextThatCan) {
    for (const int coins : {1, 2}) {  // The disk fills before a run's first save, then after it.
        relaunch();
        if (coins == 2) {
            prefs->setInt("earlier", 1);
            prefs->commit();
        }
        {
            // The scope ends before anything is checked, as the limit would also cut short a
            // failure message going to a file.
            const FullDisk full;
            prefs->setInt("coins", coins);
            prefs->commit();
        }
        // A failed commit leaves the value in memory, and the commit of "lives" then has to carry
        // it along.
        EXPECT_EQ(prefs->getInt("coins"), coins);
        prefs->setInt("lives", coins);
        prefs->commit();
        EXPECT_EQ(relaunch().getInt("coins"), coins);
    }
}

TEST_F(Storage, ASaveThatFailsIsTriedAgainUntilItSucceeds) {
    relaunch().setInt("coins", 1);
    prefs->commit();
    OtherProgram other(folder / "preferences.db");
    std::optional<FullDisk> full;
    struct Fault {
        const char* name;
        std::function<void()> begin, end;
    };
    const Fault faults[] = {
        {"a lock", [&] { other.lock(); }, [&] { other.unlock(); }},
        {"a full disk", [&] { full.emplace(); }, [&] { full.reset(); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EXPECT_TRUE(prefs->saving());
        fault.begin();
        prefs->setInt("stars", 3);
        prefs->commit();
        // The second attempt fails too, and must not pass for a success because nothing has
        // changed since the first.
        prefs->commit();
        EXPECT_FALSE(prefs->saving());
        fault.end();
        prefs->commit();  // With nothing new to save.
        EXPECT_TRUE(prefs->saving());
        EXPECT_EQ(relaunch().getInt("stars"), 3);
        // Puts another value on disk, so that the next fault's 3 cannot be one left over from this
        // round.
        prefs->setInt("stars", 0);
        prefs->commit();
    }
}

TEST_F(Storage, TheLastSaveOfARunWaitsForALock) {
    relaunch().setInt("coins", 1);
    prefs->commit();
    relaunch();  // At rest, so that its first save also turns the write-ahead log on, which takes the lock too.
    OtherProgram other(folder / "preferences.db");
    other.lock();
    prefs->setInt("stars", 2);
    prefs->commit();
    EXPECT_FALSE(prefs->saving());
    // The release has to come from another thread, as the next call blocks this one until the lock
    // is free.
    other.unlockAfter(std::chrono::milliseconds(300));
    prefs->commitBeforeClosing();
    EXPECT_EQ(relaunch().getInt("stars"), 2);
}

TEST_F(Storage, AStoreDeletedWhileInUseIsMadeAgainByTheNextCommitWithEveryValue) {
    for (const bool withItsFolder : {true, false}) {
        const int stars = withItsFolder ? 3 : 2;
        relaunch().setInt("coins", 900);
        prefs->commit();
        if (withItsFolder)
            std::filesystem::remove_all(folder);
        else
            std::filesystem::remove(folder / "preferences.db");
        // Only "stars" is set after the deletion, so "coins" can return only if the commit writes
        // out everything in memory. Writes to a deleted file that is still open would succeed and
        // be lost.
        prefs->setInt("stars", stars);
        prefs->commit();
        EXPECT_TRUE(prefs->saving());
        EXPECT_EQ(relaunch().getInt("coins"), 900);
        EXPECT_EQ(prefs->getInt("stars"), stars);
    }
}

TEST_F(Storage, AStoreLockedAtLaunchIsWaitedForAndThenRefused) {
    relaunch().setInt("coins", 900);
    prefs->commit();
    prefs.reset();
    OtherProgram other(folder / "preferences.db");
    other.lock("EXCLUSIVE");
    EXPECT_THAT([&] { relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another program is holding")));
    // The first launch outlasted its wait because the lock was never released. This delay has to
    // stay shorter than that wait.
    other.unlockAfter(std::chrono::milliseconds(300));
    EXPECT_EQ(relaunch().getInt("coins"), 900);
}

// Another tool may make the table anew. What keeps each key to one row is what matters, not how it was written.
TEST_F(Storage, AStoreWhoseKeysAreNotKeptUniqueIsSetAside) {
    // UNIQUE (key, value) is not enough: it would admit both ('coins', 40) and ('coins', 41).
    const std::pair<const char*, bool> tables[] = {
        {"(key, value)", false},
        {"(key, value, UNIQUE (key, value))", false},
        {"(key TEXT UNIQUE, value)", true},
        {"(key TEXT PRIMARY KEY, value)", true},
        {"(key TEXT PRIMARY KEY, value) WITHOUT ROWID", true},
    };
    for (const auto& [columns, sound] : tables) {
        SCOPED_TRACE(columns);
        prefs.reset();
        std::filesystem::remove_all(folder);
        // sqlite3_open makes a missing file but not a missing folder.
        std::filesystem::create_directories(folder);
        {
            OtherProgram other(folder / "preferences.db");
            ASSERT_EQ(other.run(std::string("CREATE TABLE preferences ") + columns), SQLITE_OK);
            ASSERT_EQ(other.run("INSERT INTO preferences VALUES ('coins', 40)"), SQLITE_OK);
        }
        EXPECT_EQ(relaunch().getInt("coins"), sound ? 40 : 0);
        EXPECT_EQ(std::filesystem::exists(folder / "preferences.db.damaged"), !sound);
        prefs->setInt("coins", 41);
        prefs->commit();
        EXPECT_EQ(relaunch().getInt("coins"), 41);
    }
}

constexpr int keysPerStep = 40;

// Long enough for one step's writes to cover many pages of the store.
std::string valueAt(int step) {
    // Neighbouring steps get different letters, so a mixture of two shows. Letters repeat after 26
    // steps: 1 and 27 both give 'b'.
    return std::string(1000, 'a' + step % 26);
}

// Saves step after step until it is killed, and writes a byte to `pipe` after each.
[[noreturn]] void saveForEver(const std::filesystem::path& folder, int pipe) noexcept {
    Preferences prefs(folder);
    // Carries on from the last step saved, so the count grows across processes; a new store gives
    // 0 and starts at 1.
    for (int step = prefs.getInt("step") + 1;; ++step) {
        prefs.setInt("step", step);
        for (int key = 0; key < keysPerStep; ++key) prefs.setString(std::to_string(key), valueAt(step));
        prefs.commit();
        // The byte follows the commit, so the reader never counts a step that was not yet
        // committed.
        if (write(pipe, "!", 1) != 1) _exit(1);
    }
}

TEST_F(Storage, AProcessKilledWhileSavingKeepsWholeStepsOnly) {
    int step = 0;
    for (int round = 0; round < 25; ++round) {
        prefs.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForEver(folder, ends[1]);
        // With this end left open here, the reading loop below would never see the end of the pipe
        // and would hang.
        close(ends[1]);

        char byte;
        int confirmed = static_cast<int>(read(ends[0], &byte, 1));
        // Moves the kill to another point of the saving each round, from 0 to 4080 microseconds
        // after the first confirmed step.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &byte, 1) == 1) ++confirmed;
        close(ends[0]);

        ASSERT_GT(confirmed, 0);
        // More may be saved than was confirmed, as the kill can fall between a commit and its
        // byte. From step 10 with 3 confirmed, 13 or 14 will do.
        ASSERT_GE(relaunch().getInt("step"), step + confirmed);
        step = prefs->getInt("step");
        for (int key = 0; key < keysPerStep; ++key) ASSERT_EQ(prefs->getString(std::to_string(key)), valueAt(step));
    }
}

TEST_F(Storage, AFileIsReplacedWholeOrLeftAsItWas) {
    const auto file = temp.path() / "levels.xml";
    EXPECT_EQ(readFile(file), std::nullopt);
    EXPECT_EQ(readFile(temp.path()), std::nullopt);

    const std::string large(200'000, '\0');
    ASSERT_TRUE(replaceFile(file, large));
    std::optional<FullDisk> full(std::in_place);
    const bool replaced = replaceFile(file, "does not fit");
    full.reset();
    EXPECT_FALSE(replaced);
    EXPECT_EQ(readFile(file), large);
    // Just the file itself: the failed replacement left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

}  // namespace
}  // namespace tarnwick
