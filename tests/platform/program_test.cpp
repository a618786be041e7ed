/*
 * Runs the built game as a child process and judges it from outside, by its log, its exit status
 * and the store it leaves behind. Process starts the game with its standard error on a pipe and
 * gathers what it writes. The refusal tests go through expectRefusal, which wants a failing exit
 * and a single line that holds the reason. The data folder lies inside a temporary one, and the
 * tests fill or read its store through Preferences while no game is using it.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>

#include "driver/temp_folder.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

const Words noDisplay{};
// The dummy video driver needs no display, and the absent audio driver makes opening the sound
// fail.
const Words unseenAndUnheard{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=absent"};

// The pointers lead into the given strings, which must outlive them and stay unchanged. The null
// at the end is what execve takes as the end of a list.
std::vector<char*> pointersTo(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The built game in a process of its own, with no environment but the one given, and run by that account if one is
// given.
class Process {
public:
    Process(Words arguments, Words environment, std::optional<uid_t> account = {}) {
        // The game is looked for beside the running test program, whatever the current folder is.
        // Its full path becomes argv[0], which execve also uses as the file to run.
        arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").replace_filename("tarnwick"));
        const auto argv = pointersTo(arguments), envp = pointersTo(environment);
        int ends[2];
        // Both ends close on exec, and only the copy made on standard error stays open in the
        // game. The pipe can then report its end once the game is gone.
        if (::pipe2(ends, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0) throw std::runtime_error("cannot start the game");
        if (id_ == 0) {
            ::dup2(ends[1], STDERR_FILENO);
            std::signal(SIGINT, SIG_DFL);  // A shell has its background jobs ignore it.
            ::alarm(120);
            // The groups go first and the user last: after setuid the process would no longer have
            // the right to change its groups.
            if (account && (::setgroups(0, nullptr) != 0 || ::setgid(*account) != 0 || ::setuid(*account) != 0))
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        errors_ = ends[0];
    }
    ~Process() {
        // exitStatus sets the id to zero, so a game already waited for is not signalled again.
        // Calling kill with zero would hit the test's own process group.
        if (id_ > 0) stopWith(SIGKILL);
        ::close(errors_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Reads the log until it holds the text. False when the game ends first.
    bool logs(const std::string& text) {
        // The search covers the whole log so far, so text that arrived with an earlier block is
        // found without reading on.
        while (log.find(text) == std::string::npos)
            if (!readMore()) return false;
        return true;
    }

    // Minus the signal's number when one killed it.
    int exitStatus() {
        // The pipe is emptied before the wait. A game that writes more than the pipe holds would
        // otherwise block, and the wait would never end.
        while (readMore()) {
        }
        int status = 0;
        ::waitpid(std::exchange(id_, 0), &status, 0);
        // An exit with code 3 gives 3, and a death by SIGKILL gives -9.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    int stopWith(int signal) {
        ::kill(id_, signal);
        return exitStatus();
    }

    std::string log;

private:
    bool readMore() {
        char block[4096];
        const ssize_t count = ::read(errors_, block, sizeof block);
        if (count > 0) log.append(block, count);
        // Zero means that every writing end is closed and a negative count is an error; both end
        // the reading.
        return count > 0;
    }

    pid_t id_ = 0;
    int errors_ = -1;
};

class Program : public testing::Test {
protected:
    std::string settingsFile(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the game opens it.
        std::ofstream(folder.path() / name) << text;
        return folder.path() / name;
    }

    static void expectRefusal(Words arguments, const std::string& reason, const Words& environment = unseenAndUnheard,
                              std::optional<uid_t> account = {}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        Process game(std::move(arguments), environment, account);
        // Being killed by a signal gives a negative number, so a crash does not pass for a
        // refusal.
        EXPECT_GT(game.exitStatus(), 0);
        EXPECT_THAT(game.log, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.log, '\n'), 1) << game.log;
    }

    TempFolder folder;
    // Built from the folder, which must therefore be declared before it.
    const std::string data = folder.path() / "data";
};

TEST_F(Program, RefusesBadInputInOneLine) {
    expectRefusal({"--colour"}, "--colour");
    for (const char* size : {"540", "540x", "0x0", "-540x960", "540x960x2", "540x99999999999"})
        expectRefusal({"--size", size}, "expected WxH");
    expectRefusal({"--network", "maybe"}, "maybe");
    expectRefusal({"--config", data + "/absent.toml"}, "absent.toml");
    expectRefusal({"--config", settingsFile("unknown.toml", "colour = 1")}, "colour");
    expectRefusal({"--config", settingsFile("size.toml", "size = \"big\"")}, "expected WxH");
    const std::string pipe = folder.path() / "pipe.toml";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // None of these may be read to its end: the device never runs out, and a pipe that nobody
    // writes to blocks whoever opens it for reading.
    for (const std::string& endless : {std::string("/dev/zero"), pipe, folder.path().string()})
        expectRefusal({"--config", endless}, endless + " is not a plain file");
    expectRefusal({"--config", settingsFile("long.toml", std::string(100'000, '#'))}, "larger than");
    // A folder cannot be made beneath a plain file, whatever the rights of the account.
    expectRefusal({"--data-dir", settingsFile("a file", "") + "/data"}, "cannot make the data folder");
    expectRefusal({"--data-dir", ""}, "the data folder has no name");
    expectRefusal({"--config", settingsFile("nameless.toml", "data-dir = \"\"")}, "the data folder has no name");
    expectRefusal({}, "--data-dir");
}

TEST_F(Program, RefusesAStoreThatAnotherProgramKeepsLocked) {
    {
        Preferences saved(data);
        saved.setInt("coins", 900);
        saved.commit();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/preferences.db").c_str(), &other), SQLITE_OK);
    // The lock lasts until the connection is closed, so the close has to come after the refusal.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    expectRefusal({"--data-dir", data}, "another program is holding");
    sqlite3_close(other);
}

// Rather than start afresh as a new player, and save nothing. Permissions do not bind root, so the tests run as root
// have the game played by an account with no rights of its own.
TEST_F(Program, RefusesAStoreThatItsAccountCannotReadOrWrite) {
    const std::string store = data + "/preferences.db";
    {
        Preferences saved(data);
        saved.setInt("coins", 900);
        saved.commit();
    }
    const std::optional<uid_t> account = ::geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;
    // As when root builds the game in its own home, which others may not enter.
    if (account && Process({"--version"}, unseenAndUnheard, account).exitStatus() != 0)
        GTEST_SKIP() << "the account " << *account << " cannot run the game where it is built";
    // Others may pass through the temporary folder but not list it. Without that, the other
    // account would fail here, before the rights set below on the data folder and the store came
    // into play.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::pair<fs::perms, fs::perms> cases[]{
        {fs::perms::all, fs::perms::none},
        {fs::perms::all, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
             fs::perms::others_exec,
         fs::perms::all},
    };
    for (const auto& [folderRights, storeRights] : cases) {
        fs::permissions(data, folderRights);
        fs::permissions(store, storeRights);
        expectRefusal({"--data-dir", data}, "cannot read and write", unseenAndUnheard, account);
    }
    // The rights are given back so that the store can be opened here, to show that the refused
    // runs left the 900 coins alone.
    fs::permissions(data, fs::perms::owner_all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Preferences(data).getInt("coins"), 900);
}

TEST_F(Program, SaysWhenThereIsNoDisplay) {
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "the game could take over this machine's console";
    expectRefusal({"--data-dir", data}, "no display", noDisplay);
}

TEST_F(Program, PlaysWithoutSoundKeepsItsFolderToItselfAndSavesOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Each signal starts from an empty folder; otherwise the key found at the end could come
        // from the run before.
        fs::remove_all(data);
        Process game({"--config", settingsFile("game.toml", "verbose = true\ndata-dir = \"" + data + "\"")},
                     unseenAndUnheard);
        // Waiting for this line makes sure that the game is up before a second copy is tried and
        // the signal is sent.
        ASSERT_TRUE(game.logs("Loading the scene")) << game.log;
        EXPECT_THAT(game.log, HasSubstr("without sound"));
        expectRefusal({"--data-dir", data}, "another copy");

        // Zero means that the game caught the signal and left by itself; dying of it would give -2
        // or -15.
        EXPECT_EQ(game.stopWith(signal), 0) << game.log;
        EXPECT_TRUE(Preferences(data).hasKey("CoinsEarned"));
    }
}

}  // namespace
}  // namespace tarnwick
