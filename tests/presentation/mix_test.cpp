#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "sound/clip_file.h"
#include "sound/loudness.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

// What the player hears of a clip, in LUFS: its loudness in the file, at the gain of the source that plays it.
double heard(const StartedClip& started) {
    const sound::Samples samples = sound::readClip(AudioClip(started.name).data().file);
    return sound::loudnessOf(samples).integrated + 20 * std::log10(started.gain);
}

// Tunes at one loudness, effects a few LU about them, and the beds that loop behind a page well under them.
std::pair<double, double> bandOf(const StartedClip& started) {
    constexpr double tunes = -18;
    if (started.name.starts_with("music/")) return {tunes - 1, tunes + 1};
    if (started.loop) return {tunes - 9, tunes - 5};
    return {tunes - 3, tunes + 3};
}

// A level is won with moves to spare, the bonus sets off its specials and the page of the win comes up, as a
// player would hear it through the game's own sources and volumes.
TEST(Mix, AWonLevelIsHeardInBalance) {
    Level level({.moves = 12}, {"@ . . . .", ". . r* . .", "y b r g .", "r r g b ."});
    level.wait(3);
    level.referee().CallGameOver();
    untilWon(level);
    level.wait(8);

    std::map<std::pair<std::string, float>, StartedClip> played;
    for (const StartedClip& clip : level.soundsAsPlayed()) played.try_emplace({clip.name, clip.gain}, clip);
    std::set<std::string> names;
    for (const auto& [key, clip] : played) names.insert(clip.name);
    EXPECT_THAT(names, IsSupersetOf({"music/title", "effects/convert", "effects/victory", "effects/birdsong",
                                     "effects/popup", "effects/score_count"}));

    for (const auto& [key, clip] : played) {
        const auto [lowest, highest] = bandOf(clip);
        EXPECT_THAT(heard(clip), AllOf(Ge(lowest), Le(highest))) << clip.name << " at volume " << clip.gain;
    }
}

}  // namespace
}  // namespace tarnwick
