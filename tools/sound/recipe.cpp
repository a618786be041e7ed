/*
 * Reads a recipe line by line into a Score. Each line is split into words, and the first word
 * picks a command that changes a setting, stores chords or a phrase, or plays steps on an
 * instrument. Playing turns steps into notes at once, using the tempo, swing, chords and phrases
 * known by then, so the order of lines matters. Positions are counted in beats and become seconds
 * only when a note is stored. Errors from any depth are caught per line and gain the file and line
 * number.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

#include "harmony.h"

namespace tarnwick::sound {
namespace {

using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;

// Beats are sums of steps such as 0.1, which binary fractions cannot hold exactly, so a sum may
// land just short of a boundary.
constexpr double tolerance = 1e-6;  // in beats

// A comment starts at a word that begins with '#', so the sharp inside "F#5" is kept. A blank line
// gives no words.
Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

double parseNumber(const std::string& word) {
    std::istringstream stream(word);
    double number = 0;
    // The number must use up the whole word: "1.5x" leaves the x unread and is refused.
    if (!(stream >> number) || !stream.eof()) throw std::runtime_error("not a number: " + word);
    return number;
}

double parsePositive(const std::string& word) {
    const double number = parseNumber(word);
    if (number <= 0) throw std::runtime_error("must be above zero: " + word);
    return number;
}

// How one `play` line is to be played. Times are in beats.
struct Track {
    const Instrument* instrument;
    double at = 0;
    double step = 0.5;
    double gain = 1;
    double transpose = 0;
    double times = 1;
    int low = 60;

    void set(const std::string& option) {
        const std::size_t equals = option.find('=');
        // Without an equals sign, npos + 1 wraps to 0 and the value is the whole option, so a bare
        // "gain" fails as not a number.
        const std::string name = option.substr(0, equals);
        const std::string value = option.substr(equals + 1);
        if (name == "at")
            at = parsePositive(value);
        else if (name == "step")
            step = parsePositive(value);
        else if (name == "gain")
            gain = parsePositive(value);
        else if (name == "times")
            times = parsePositive(value);
        else if (name == "transpose")
            transpose = parseNumber(value);
        else if (name == "low")
            low = parsePitch(value);
        else
            throw std::runtime_error("unknown option: " + option);
    }
};

// Builds a score line by line. A setting holds for the lines below it.
class RecipeReader {
public:
    Score score;

    // Needs at least one word, since line[0] is read even for the error. `loop` is converted to
    // seconds at once, so `tempo` must come before it: at tempo 120 a beat is 0.5 s and a loop of
    // 32 beats is 16 s.
    void read(WordSpan line) {
        if (line.size() < 2) throw std::runtime_error("nothing follows " + line[0]);
        const std::string& command = line[0];
        if (command == "tempo")
            beatLength = 60 / parsePositive(line[1]);
        else if (command == "bar")
            beatsInBar = parsePositive(line[1]);
        else if (command == "swing")
            swing = parseNumber(line[1]);
        else if (command == "loop")
            score.loopLength = parsePositive(line[1]) * beatLength;
        else if (command == "reverb")
            score.reverb = parseNumber(line[1]);
        else if (command == "loudness")
            score.loudness = parseNumber(line[1]);
        else if (command == "volume")
            score.volume = parsePositive(line[1]);
        else if (command == "body")
            score.lowBody = line[1] == "low";
        else if (command == "chords")
            addChords(line.subspan(1));
        else if (command == "phrase")
            addToPhrase(line[1], line.subspan(2));
        else if (command == "play")
            play(line[1], line.subspan(2));
        else
            throw std::runtime_error("unknown command: " + command);
    }

private:
    double beatLength = 1;
    double beatsInBar = 4;
    double swing = 0;
    // Two entries for each bar, so that a chord can change in the middle.
    std::vector<Chord> halfBars;
    std::map<std::string, Words> phrases;

    // One level of lookup is enough, because phrases are stored already expanded. A word that
    // names no phrase stands for itself, so a phrase named like a note hides that note.
    Words expand(WordSpan words) const {
        Words expanded;
        for (const std::string& word : words) {
            const auto phrase = phrases.find(word);
            std::ranges::copy(phrase == phrases.end() ? Words{word} : phrase->second, std::back_inserter(expanded));
        }
        return expanded;
    }

    void addToPhrase(const std::string& name, WordSpan words) {
        // Expanded before the append, so a phrase may name itself: with "a" holding C4 E4, the
        // line "phrase a a" makes it C4 E4 C4 E4.
        const Words steps = expand(words);
        std::ranges::copy(steps, std::back_inserter(phrases[name]));
    }

    void addChords(WordSpan bars) {
        for (const std::string& bar : expand(bars)) {
            const std::size_t comma = bar.find(',');
            // "C,G" gives C to the first half and G to the second; a plain "C" fills both.
            halfBars.emplace_back(bar.substr(0, comma));
            halfBars.emplace_back(comma == bar.npos ? bar : bar.substr(comma + 1));
        }
    }

    const Chord& chordAt(double beat) const {
        if (halfBars.empty()) throw std::runtime_error("no chords have been given");
        // Counted from beat 0 of the piece, not from the track's start, and the progression
        // repeats. In a bar of 4, beat 6 gives index 3, the second half of bar two.
        return halfBars[static_cast<std::size_t>(2 * beat / beatsInBar + tolerance) % halfBars.size()];
    }

    // Swing stretches the first half of each beat and squeezes the second.
    double secondsAt(double beat) const { return (beat + swing * 2 * std::abs(beat - std::round(beat))) * beatLength; }

    void play(const std::string& instrument, WordSpan words) {
        const auto colon = std::ranges::find(words, ":");
        if (colon == words.end()) throw std::runtime_error("a colon must come before the steps");
        Track track{.instrument = &instrumentNamed(instrument)};
        for (const std::string& option : WordSpan(words.begin(), colon)) track.set(option);

        const Words steps = expand({colon + 1, words.end()});
        double beat = track.at;
        std::size_t held = score.notes.size();  // the first of the notes that a dash would lengthen
        // The beat runs on from pass to pass, so a repeated figure can fall on new chords.
        for (int pass = 0; pass < track.times; ++pass) {
            for (const std::string& step : steps) {
                if (step == "|") {
                    // A bar line takes no time and leaves `held` alone, so a dash after it still
                    // lengthens the notes before it.
                    checkBarLine(beat);
                    continue;
                }
                // Set before striking, so that it marks the first note of this step. A rest leaves
                // nothing after it, and later dashes then lengthen nothing.
                if (step != "-") held = score.notes.size();
                if (step != "-" && step != ".") strike(track, step, beat);
                beat += track.step;
                // Measured afresh from the note's start to the end of this step, which keeps swing
                // right: at tempo 120, unswung, "C4 - -" in half-beat steps grows from 0.25 to 0.5
                // to 0.75 s.
                for (Note& note : std::span(score.notes).subspan(held)) note.length = secondsAt(beat) - note.start;
            }
        }
    }

    void checkBarLine(double beat) const {
        // std::remainder goes to the nearest bar line, so a beat just short of one gives a tiny
        // negative number and passes.
        if (std::abs(std::remainder(beat, beatsInBar)) < tolerance) return;
        throw std::runtime_error("a bar line falls inside bar " +
                                 std::to_string(static_cast<int>(beat / beatsInBar) + 1));
    }

    void strike(const Track& track, const std::string& step, double beat) {
        // Length is not set here; play fills it in once the step's end is known.
        const auto add = [&](double pitch, double endPitch, double gain = 1) {
            score.notes.push_back({.instrument = track.instrument,
                                   .start = secondsAt(beat),
                                   .pitch = pitch + track.transpose,
                                   .endPitch = endPitch + track.transpose,
                                   .gain = gain * track.gain});
        };
        if (step == "x" || step == "o") {
            add(track.instrument->pitch, track.instrument->pitch, step == "x" ? 1 : 0.45);
        } else if (step == "*") {
            for (int pitch : chordAt(beat).voicing(track.low)) add(pitch, pitch);
        } else if (step.size() == 1 && step[0] >= '0' && step[0] <= '9') {
            const int pitch = chordAt(beat).degree(step[0] - '0', track.low);
            add(pitch, pitch);
        } else {
            // "C4+E4" strikes two notes together, and "C4>G4" is one note with pitch 60 and
            // endPitch 67. Without an arrow both are the same.
            std::istringstream notes(step);
            for (std::string note; std::getline(notes, note, '+');) {
                const std::size_t arrow = note.find('>');
                add(parsePitch(note.substr(0, arrow)), parsePitch(arrow == note.npos ? note : note.substr(arrow + 1)));
            }
        }
    }
};

}  // namespace

Score readRecipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    RecipeReader reader;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        try {
            if (const Words words = wordsOf(line); !words.empty()) reader.read(words);
        } catch (const std::runtime_error& error) {
            // Wraps errors from parsing, chords and instrument lookup alike. Blank and comment
            // lines are counted too, so the number matches the file.
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    if (reader.score.notes.empty()) throw std::runtime_error(path.string() + ": nothing is played");
    return reader.score;
}

}  // namespace tarnwick::sound
