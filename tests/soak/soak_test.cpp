/*
 * Long runs that look for exceptions: random play, a store whose game is killed, and the saved
 * fuzzing cases.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/temp_folder.h"
#include "fuzz/targets.h"
#include "platform/storage/files.h"
#include "soak/kills.h"
#include "soak/monkey.h"

namespace tarnwick {
namespace {

TEST(Soak, AMonkeyCannotBreakTheGame) {
    // Shared by all four seeds, so the places need to be seen just once between them. Each seed
    // gets a fresh folder, which its three bouts share.
    Coverage coverage;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const TempFolder folder;
        Monkey monkey(seed, folder.path(), coverage);
        for (int bout = 0; bout < 3; ++bout) ASSERT_NO_THROW(monkey.bout()) << seed << ": " << monkey.trail();
    }
    for (const char* place : {"LevelSelection", "InGame", "SettingPage", "QuitPopup", "FailBoard"})
        EXPECT_TRUE(coverage.hasSeen(place)) << place;
}

TEST(Soak, TheStoreSurvivesBeingKilled) {
    // One folder for all seeds, so each run starts from what the last kill left behind.
    const TempFolder folder;
    for (unsigned seed = 1; seed <= 5; ++seed) EXPECT_NO_THROW(killDuringPlay(seed, folder.path())) << seed;
}

TEST(Soak, TheFuzzersCasesDoNoHarm) {
    // Each target's name is also its folder of cases. A file that cannot be read throws inside the
    // check and counts as a failure.
    for (const auto& [name, run] : fuzz::targets)
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CASES) / name))
            EXPECT_NO_THROW(run(readFile(file).value())) << file;
}

}  // namespace
}  // namespace tarnwick
