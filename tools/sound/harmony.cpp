/*
 * Turns note and chord names into MIDI numbers. Parsing eats a name from the front: the letter and
 * accidental become a pitch class, and what remains must be one octave digit for a note, or
 * nothing or "m" for a chord. A chord keeps just its root and third, and places its notes when
 * asked, by lifting pitch classes to the first pitch not below a given one.
 */
#include "harmony.h"

#include <stdexcept>
#include <string>

namespace tarnwick::sound {
namespace {

constexpr int fifth = 7;
constexpr int octave = 12;

// Takes a letter and its accidental off the front of `text`, and gives their semitones above C.
int takePitchClass(std::string_view& text) {
    // A letter's index is its semitones above C: D is at 2, F at 5, B at 11.
    constexpr std::string_view letters = "C D EF G A B";
    const std::size_t letter = text.empty() ? letters.npos : letters.find(text.front());
    if (letter == letters.npos) throw std::runtime_error("not a note or a phrase: " + std::string(text));
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int firstFrom(int lowest, int pitchClass) {
    // The inner remainder is negative when pitchClass is below lowest, hence the added octave:
    // from 60, pitch class 7 gives -5, then 7, so 67.
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

}  // namespace

int parsePitch(std::string_view name) {
    std::string_view rest = name;
    const int pitchClass = takePitchClass(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') {
        throw std::runtime_error("a note ends with its octave: " + std::string(name));
    }
    return pitchClass + octave * (rest[0] - '0' + 1);
}

Chord::Chord(std::string_view name) {
    std::string_view rest = name;
    root = takePitchClass(rest);
    if (!rest.empty() && rest != "m") throw std::runtime_error("not a chord: " + std::string(name));
    third = rest.empty() ? 4 : 3;
}

int Chord::degree(int number, int lowest) const {
    const int bass = firstFrom(lowest, root);
    switch (number) {
        case 1: return bass;
        case 3: return bass + third;
        case 5: return bass + fifth;
        case 8: return bass + octave;
        default: throw std::runtime_error("a chord's degrees are 1, 3, 5 and 8");
    }
}

std::vector<int> Chord::voicing(int lowest) const {
    // Each note is lifted separately, so the order is not by pitch: C major from 64 gives 72, 64,
    // 67.
    return {firstFrom(lowest, root), firstFrom(lowest, root + third), firstFrom(lowest, root + fifth)};
}

}  // namespace tarnwick::sound
