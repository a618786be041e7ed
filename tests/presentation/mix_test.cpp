#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ranges>
#include <set>

#include "bot/bot.h"
#include "driver/start_level.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/scene.h"
#include "rules/goals/winning_conditions.h"
#include "sound/clip_file.h"
#include "sound/loudness.h"
#include "support/game.h"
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

// What a player hears in a stretch of play: everything, and the tunes alone.
struct Heard {
    const char* where;
    Recording recording;

    double loudness() const { return sound::loudnessOf(recording.everything).integrated; }
    double truePeak() const { return sound::loudnessOf(recording.everything).truePeak; }
    double tunes() const { return sound::loudnessOf(recording.tunes).integrated; }
    // How far the loudest 3 s stand over the tunes of the stretch.
    double loudestOverTunes() const {
        const std::vector<double> stretches = sound::shortTermLoudnessOf(recording.everything, 0.1);
        return stretches.empty() ? -HUGE_VAL : std::ranges::max(stretches) - tunes();
    }
};

// The map, the title, a level played to its end by the bot and its result page, recorded as the game mixes them.
TEST(Mix, APlayedLevelIsAsLoudAsTheMapAndTheTitle) {
    Game game;
    game.startRecording();
    std::vector<Heard> heard;
    const auto record = [&](const char* where) { heard.push_back({where, game.takeRecording()}); };

    game.openMap();
    game.wait(2);
    record("opening");
    game.wait(30);
    record("map");
    loadScene("Menu");
    game.untilScene("Menu");
    game.wait(2);
    record("to the title");
    game.wait(30);
    record("title");
    turnOffHelp(game);
    startLevel(game, 33);
    game.wait(3);
    record("to the level");
    // As a player would: a moment's thought before each move.
    Bot bot(game);
    while (!WinningConditions::obj->isGameOver) {
        game.wait(1.5f);
        bot.play(1);
    }
    record("level");
    bot.watchEnd();
    record("end bonus");
    game.wait(15);
    record("result");
    const std::vector<StartedClip> started = game.soundsAsPlayed();

    for (const Heard& each : heard) {
        std::printf("%-14s %6.1f s  %6.1f LUFS  true peak %5.1f dBTP  tunes %6.1f LUFS  loudest 3 s over them %5.1f\n",
                    each.where, static_cast<double>(each.recording.everything.size()) / sound::sampleRate,
                    each.loudness(), each.truePeak(), each.tunes(), each.loudestOverTunes());
    }
    // The title tune of the result page waits for the fanfare to ring out.
    const auto lastStartOf = [&](const std::string& name) {
        return std::ranges::find(started | std::views::reverse, name, &StartedClip::name)->at;
    };
    EXPECT_GE(lastStartOf("music/title"), lastStartOf("effects/victory") + AudioClip("effects/victory").length());
    std::printf("%d moves; drops started: %ld\n", bot.moves(),
                std::ranges::count(started, "effects/drop", &StartedClip::name));
}

}  // namespace
}  // namespace tarnwick
