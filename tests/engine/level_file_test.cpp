/*
 * Checks which level file the game plays from: the cached copy, a downloaded one or the built-in
 * one. Tests write a file with cache, start a Game, which reads it at launch, and then look at
 * LController::totallevels and at what cached returns. The LevelDownload fixture adds a local
 * server and a refresh step, so that a test only arranges an answer and checks whether it replaced
 * the seven cached levels. The last tests open single levels that set no goal and expect a message
 * in place of play.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "driver/start_level.h"
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/host/runtime.h"
#include "platform/net/http_client.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/challenge_track.h"
#include "shell/map/level_map.h"
#include "support/level.h"
#include "support/loopback_server.h"

namespace tarnwick {
namespace {

constexpr int builtInLevels = 105;

// A level file of that many levels on the map, and of the five challenges that a file has when it does not say.
std::string fileOf(int levels, const std::string& content = "") {
    // The count is written as given, even where fewer levels follow it.
    std::string file = "<rezir><totallevels count=\"" + std::to_string(levels) + "\"/><board>";
    for (int row = 0; row < 3; ++row) file += R"(<row panels="00000" pStrength="11111" piecpowerary="00000"/>)";
    file += "</board>";
    std::vector<int> numbers{1000, 1001, 1002, 1003, 1004};
    // Stopping below 1000 keeps map levels apart from the challenge numbers, and keeps a claimed
    // count of 2,000,000,000 from building a file of that size.
    for (int number = 1; number <= levels && number < 1000; ++number) numbers.push_back(number);
    for (const int number : numbers)
        file += "<lv" + std::to_string(number) +
                R"( bid="board" activeObj="4" moves="20" score="1000" timebase="" treasures="" collecttarget=""/>)";
    return file + content + "</rezir>";
}

// The file with that level's element in place of the one that it has.
std::string withLevel(std::string file, int number, const std::string& element = "") {
    // The space after the number keeps level 1 from matching lv1000. The level must be in the
    // file, since replace throws when find has found nothing. An empty element removes the level
    // altogether.
    const std::size_t at = file.find("<lv" + std::to_string(number) + " ");
    return file.replace(at, file.find("/>", at) + 2 - at, element);
}

int timesIn(const std::string& text, const std::string& part) {
    int times = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++times;
    return times;
}

void cache(const std::string& text) {
    // The stream is a temporary, so the text is flushed and closed by the end of this statement,
    // before the game can read it.
    std::ofstream(StoreManager::APP_PERSISTENT_PATH()) << text;
}

std::string cached() {
    std::ifstream file(StoreManager::APP_PERSISTENT_PATH());
    return {std::istreambuf_iterator<char>(file), {}};
}

// A game with seven cached levels, and a server to refresh them from.
class LevelDownload : public testing::Test {
protected:
    void SetUp() override {
        server.serve("/probe", "here");
        cache(fileOf(7));
        goToMap(game);
        // Requests made at launch must be over before a test changes what the server holds.
        awaitAnswers();
    }

    void awaitAnswers() {
        game.until([&] { return !game.runtime().http->busy(); }, "the server");
    }

    // Works only while the cache still holds fileOf(7), so a test cannot call it again after a
    // download that was saved. The first check runs before the game has gone on, when the answer
    // cannot have been handled yet.
    void refresh() {
        GameConfigs2015::UpdateXMLEvent.raise();
        EXPECT_EQ(cached(), fileOf(7)) << "The cached file must outlast the download";
        awaitAnswers();
    }

    // The server is declared before the game because the game's settings ask it for addresses, and
    // so that it is destroyed after the game.
    LoopbackServer server;
    Game game{{.verbose = true,
               .network = NetworkMode::On,
               .levelsUrl = server.url("/levels.xml"),
               .probeUrl = server.url("/probe")}};
};

TEST_F(LevelDownload, AGoodFileReplacesTheCachedOne) {
    server.serve("/levels.xml", fileOf(9));
    testing::internal::CaptureStderr();
    refresh();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LController::totallevels, 9);
    EXPECT_EQ(ChallengeModeCam::DailyChallengeTotlevels, 5);
    EXPECT_EQ(cached(), fileOf(9));
    EXPECT_THAT(log, testing::HasSubstr(std::to_string(fileOf(9).size()) + " bytes"));
    // The log may give the size of the download but must not print its text.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("totallevels")));
}

TEST_F(LevelDownload, TheShippedFileIsAGoodOne) {
    const std::string shipped = app::readAsset("levels/zeviraruv.xml");
    server.serve("/levels.xml", shipped);
    refresh();
    EXPECT_EQ(LController::totallevels, builtInLevels);
    EXPECT_EQ(cached(), shipped);
}

TEST_F(LevelDownload, AnythingElseLeavesItAlone) {
    // One game faces all of these in turn, so each must leave the seven levels as they were. The
    // first two send a good file with an error status or cut short. The others arrive whole but
    // are not level files, are malformed, claim levels that they do not hold, or name a board that
    // does not exist.
    const std::function<void()> failures[]{
        [&] { server.serve("/levels.xml", fileOf(9), 500); },
        [&] { server.serveCutOff("/levels.xml", fileOf(9)); },
        [&] { server.serve("/levels.xml", "<html>Please sign in</html>"); },
        [&] { server.serve("/levels.xml", fileOf(9, "<lv1>")); },
        [&] { server.serve("/levels.xml", fileOf(2'000'000'000)); },
        [&] { server.serve("/levels.xml", R"(<rezir><totallevels count="105" dccount="20"/></rezir>)"); },
        [&] { server.serve("/levels.xml", withLevel(fileOf(9), 5)); },
        [&] { server.serve("/levels.xml", withLevel(fileOf(9), 1003)); },
        [&] { server.serve("/levels.xml", withLevel(fileOf(9), 8, R"(<lv8 bid="nowhere"/>)")); },
    };
    for (const auto& arrange : failures) {
        arrange();
        // Without this count, a refresh that asked for nothing would pass the checks below.
        const std::size_t asked = server.requests().size();
        refresh();
        EXPECT_GT(server.requests().size(), asked);
        EXPECT_EQ(LController::totallevels, 7);
        EXPECT_EQ(cached(), fileOf(7));
    }
}

TEST_F(LevelDownload, AFileThatCannotBeSavedStillServesThisRun) {
    // A folder with something in it stands where the draft is written, so the draft can be neither
    // opened as a file nor simply removed.
    std::filesystem::create_directories(StoreManager::APP_PERSISTENT_PATH() + ".new/in the way");
    server.serve("/levels.xml", fileOf(9));
    refresh();
    EXPECT_EQ(LController::totallevels, 9);
    EXPECT_EQ(cached(), fileOf(7));
}

TEST_F(LevelDownload, TheSceneCanForbidIt) {
    server.serve("/levels.xml", fileOf(9));
    KovoLevelParserXML::mee->isXMLFromResource = true;
    refresh();
    EXPECT_EQ(LController::totallevels, 7);
}

// Whether the network is off or a download fails, the file read at launch is the one to keep.
TEST(LevelFile, IsReadOnceAtLaunchWhenNoNewerOneArrives) {
    LoopbackServer server;
    server.serve("/levels.xml", "", 500);
    // Offline has to come first, because the server outlives both rounds and its list of requests
    // keeps growing: 0 after the first round, 1 after the second.
    for (const bool online : {false, true}) {
        Game game({.verbose = true,
                   .network = online ? NetworkMode::On : NetworkMode::Off,
                   .levelsUrl = online ? server.url("/levels.xml") : ""});
        cache(fileOf(7));
        testing::internal::CaptureStderr();
        goToMap(game);
        game.until([&] { return !game.runtime().http->busy(); }, "the server");
        // Gives a second reading the time to show up in the log.
        game.wait(1);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LController::totallevels, 7);
        EXPECT_EQ(timesIn(log, "Reading the level file"), 1) << log;
        EXPECT_EQ(server.requests().size(), online ? 1u : 0u);
    }
}

// Such a copy is left as it is, for the next download that reads to replace.
TEST(LevelFile, AnUnusableCachedCopyGivesWayToTheBuiltInOne) {
    // The 30 characters stop just before the > that would close totallevels. The last copy is well
    // formed, but its two rows differ in width.
    const std::string copies[]{
        "",
        fileOf(7).substr(0, 30),
        "<rezir/>",
        R"(<rezir><totallevels count="105" dccount="20"/></rezir>)",
        withLevel(fileOf(7), 5),
        withLevel(fileOf(7), 1004),
        Level::file({.number = 3}, {". . .", ". ."}),
    };
    for (const std::string& text : copies) {
        SCOPED_TRACE(text.substr(0, 60));
        Game game;
        cache(text);
        testing::internal::CaptureStderr();
        game.step();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(KovoLevelParserXML::GameIsReadyToplay);
        EXPECT_EQ(LController::totallevels, builtInLevels);
        EXPECT_THAT(log, testing::HasSubstr("The built-in levels are played"));
        EXPECT_NO_THROW(startLevel(game, 5));
        EXPECT_EQ(cached(), text);
    }
}

TEST(LevelFile, AHalfWrittenCopyLeftByAKilledDownloadIsRemovedAtLaunch) {
    Game game;
    cache(fileOf(7));
    const std::string draft = StoreManager::APP_PERSISTENT_PATH() + ".new";
    std::ofstream(draft) << fileOf(9).substr(0, 20);
    game.step();
    EXPECT_EQ(LController::totallevels, 7);
    EXPECT_FALSE(std::filesystem::exists(draft));
}

// Files that have lost what the level asked for, as a mistake in editing one could leave them.
TEST(LevelFile, ALevelThatSetsNoGoalIsRefusedRatherThanWonAtOnce) {
    // The X keeps 5000 from being a score to reach, so the R cells are the only goal of this
    // level.
    const LevelRules rules{.score = "5000X"};
    const std::vector<std::string> rocks{". . . .", ". . . .", ". . . .", "R R R R"};
    const std::string sound = Level::file(rules, rocks);
    const auto boardOf = [](const std::string& file) {
        const std::size_t start = file.find("<board>") + 7;
        return file.substr(start, file.find("</board>") - start);
    };
    std::string elsewhere = sound;
    // The 11 characters are the length of bid="board". The R cells stay in the file, but the level
    // now points to a board without them.
    elsewhere.replace(elsewhere.find(R"(bid="board")"), 11, R"(bid="plain")");
    elsewhere.insert(elsewhere.find("</rezir>"),
                     "<plain>" + boardOf(Level::file(rules, {". . . .", ". . . ."})) + "</plain>");
    const std::pair<const char*, std::string> files[] = {
        {"its rows cut short", Level::file(rules, {rocks.begin(), rocks.end() - 1})},
        {"a bid that names another board", elsewhere},
        {"a row of specials", Level::file(rules, {"- | * @ %"})},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        Game game;
        cache(file);
        EXPECT_THROW(startLevel(game, 41), DriverError);
        EXPECT_TRUE(game.showsText("Level 41 cannot be opened"));
        game.wait(5);
        // Still no stars after five seconds, so the refused level was not counted as won.
        EXPECT_EQ(StoreManager::starsDigit(41), '0');
    }
    // The same rules with the R row in place do open, which shows that the refusals above come
    // from the lost goal and not from the level number or the score.
    Game game;
    cache(sound);
    EXPECT_NO_THROW(startLevel(game, 41));
}

TEST(LevelFile, ALevelThatCannotBeOpenedIsNamedAndTheGameGoesOn) {
    Game game;
    cache(Level::file({.score = "5000X", .number = 3}, {". . .", ". . ."}));
    EXPECT_THROW(startLevel(game, 3), DriverError);
    EXPECT_TRUE(game.showsText("Level 3 cannot be opened"));
    // The message goes away by itself and the map's own buttons work again, while no Play button
    // has been left behind.
    game.wait(4.1f);
    EXPECT_FALSE(game.showsText("cannot be opened"));
    EXPECT_FALSE(game.canTap("TR_Play"));
    EXPECT_TRUE(game.canTap("Setting_Btn"));
}

}  // namespace
}  // namespace tarnwick
