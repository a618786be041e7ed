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
#include "platform/time/clock.h"
#include "rules/goals/winning_conditions.h"
#include "sound/clip_file.h"
#include "sound/loudness.h"
#include "sound/recipe.h"
#include "support/game.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

using testing::IsSupersetOf;

// The recipe says at what volume the game plays its clip, and the clip is made for it.
sound::Score recipeOf(const StartedClip& started) {
    return sound::readRecipe(std::string(SOUND_RECIPES "/") + started.name + ".recipe");
}

// A level is won with moves to spare, the bonus sets off its specials and the page of the win comes up: every clip
// plays at the volume that its recipe was made for, so that a volume set in code cannot throw the balance out.
TEST(Mix, AWonLevelPlaysItsClipsAtTheVolumesOfTheirRecipes) {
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

    for (const auto& [key, clip] : played) EXPECT_NEAR(clip.gain, recipeOf(clip).volume, 0.01) << clip.name;
}

// What a player hears in a stretch of play: everything, and the tunes alone.
struct Stretch {
    const char* where;
    double from;  // game time
    Recording recording;
    std::vector<StartedClip> started;

    double loudness() const { return sound::loudnessOf(recording.everything).integrated; }
    double truePeak() const { return sound::loudnessOf(recording.everything).truePeak; }
    double tunes() const { return sound::loudnessOf(recording.tunes).integrated; }
    // The loudest 3 s over the tunes, and when they end. The tunes are taken as loud as they are over the whole
    // stretch, or as they are in those 3 s where they are louder: a loud bar of a tune is not the mix's doing.
    std::pair<double, double> loudestOverTunes() const {
        const std::vector<double> everything = sound::shortTermLoudnessOf(recording.everything, 0.1);
        const std::vector<double> tunesThen = sound::shortTermLoudnessOf(recording.tunes, 0.1);
        const double tunesThroughout = tunes();
        std::pair<double, double> loudest{-HUGE_VAL, 0};
        for (std::size_t i = 0; i < everything.size(); ++i) {
            const double over = everything[i] - std::max(tunesThroughout, tunesThen[i]);
            if (over > loudest.first) loudest = {over, from + 3 + 0.1 * static_cast<double>(i + 1)};
        }
        return loudest;
    }
    // What started in the 3 s that end then.
    std::string startedBefore(double end) const {
        std::string names;
        for (const StartedClip& clip : started)
            if (clip.at > end - 3 && clip.at <= end) names += " " + clip.name;
        return names;
    }
};

// Each time that the tunes fall silent, how far the last 20 ms of them lie under what they played before the crossfade
// that leads there, in dB. A tune that stops, pauses or gives way fades out over the crossfade; one that is cut off
// is hardly softer at the end.
std::vector<double> fallsToSilence(const std::vector<float>& tunes) {
    std::vector<double> summed{0};  // of the squares of the samples before each
    for (float sample : tunes) summed.push_back(summed.back() + sample * sample);
    const auto power = [&](std::size_t from, std::size_t to) {
        return (summed[to] - summed[from]) / static_cast<double>(to - from);
    };
    constexpr double silence = 1e-6;  // -60 dBFS
    const std::size_t block = sound::samplesIn(0.005), end = sound::samplesIn(0.02), before = sound::samplesIn(0.5),
                      fade = sound::samplesIn(Mixer::crossfade), after = sound::samplesIn(0.1);
    std::vector<double> falls;
    for (std::size_t at = before + fade + block; at + after <= tunes.size(); at += block) {
        if (power(at, at + after) >= silence || power(at - block, at) < silence) continue;
        falls.push_back(10 * std::log10(power(at - fade - before, at - fade) / std::max(power(at - end, at), 1e-12)));
        at += after;
    }
    return falls;
}

// The map, the title, a level played to its end and its result page, recorded as the game mixes them: a level is as
// loud as the pages around it, no stretch of a few seconds stands far out over the tunes, and no tune is cut off.
TEST(Mix, APlayedLevelIsAsLoudAsTheMapAndTheTitle) {
    // As the device gets it, after the headroom, no peak may pass -1 dBTP.
    const double highestTruePeak = -1 - 20 * std::log10(Mixer::headroom);
    Game game;
    game.startRecording();
    std::map<std::string, Stretch> heard;
    std::vector<std::string> order;
    double from = 0;
    const auto record = [&](const char* where) {
        heard[where] = {where, from, game.takeRecording(), game.soundsAsPlayed()};
        order.emplace_back(where);
        from = gameTime();
    };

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
        game.wait(2);
        bot.play(1);
    }
    record("level");
    bot.watchEnd();
    record("end bonus");
    game.wait(15);
    record("result");

    for (const std::string& where : order) {
        const Stretch& stretch = heard[where];
        const auto [over, end] = stretch.loudestOverTunes();
        std::printf("%-14s %6.1f s  %6.1f LUFS  true peak %5.1f dBTP  tunes %6.1f LUFS  loudest 3 s over them %5.1f\n",
                    where.c_str(), static_cast<double>(stretch.recording.everything.size()) / sound::sampleRate,
                    stretch.loudness(), stretch.truePeak(), stretch.tunes(), over);
    }
    const Stretch& level = heard["level"];
    ASSERT_GE(level.recording.everything.size(), sound::samplesIn(60));
    EXPECT_NEAR(level.loudness(), heard["map"].loudness(), 1);
    EXPECT_NEAR(level.loudness(), heard["title"].loudness(), 1);
    for (const char* where : {"map", "title", "level", "end bonus", "result"}) {
        const Stretch& stretch = heard[where];
        const auto [over, end] = stretch.loudestOverTunes();
        EXPECT_LE(over, 3) << where << ", as these start:" << stretch.startedBefore(end);
        EXPECT_LT(stretch.truePeak(), highestTruePeak) << where;
    }

    // The level's tune falls silent under the fanfare of the win, and every tune that does fades out as it goes.
    std::vector<float> tunes;
    for (const std::string& where : order)
        tunes.insert(tunes.end(), heard[where].recording.tunes.begin(), heard[where].recording.tunes.end());
    const std::vector<double> falls = fallsToSilence(tunes);
    EXPECT_THAT(falls, testing::SizeIs(1));
    EXPECT_THAT(falls, testing::Each(testing::Ge(12)));

    // The title tune of the result page waits for the fanfare to ring out.
    const std::vector<StartedClip>& result = heard["result"].started;
    const auto startOf = [&](const std::string& name) {
        const auto found = std::ranges::find(result, name, &StartedClip::name);
        return found == result.end() ? HUGE_VAL : found->at;
    };
    EXPECT_GE(startOf("music/title"), startOf("effects/victory") + AudioClip("effects/victory").length());
}

}  // namespace
}  // namespace tarnwick
