#pragma once

#include <string_view>
#include <vector>

namespace tarnwick::sound {

// The MIDI number of a note such as "C4", "F#5" or "Bb2". Throws std::runtime_error for anything else.
int parsePitch(std::string_view name);

// A major or minor triad, from which an accompaniment takes its notes.
class Chord {
public:
    // From a name such as "C", "F#m" or "Bb". Throws std::runtime_error for anything else.
    explicit Chord(std::string_view name);

    // Degree 1, 3, 5 or 8, above the first root that is not below `lowest`.
    int degree(int number, int lowest) const;

    // The inversion that fits in the octave above `lowest`, so that voices move little from chord to chord.
    std::vector<int> voicing(int lowest) const;

private:
    int root;
    int third;
};

}  // namespace tarnwick::sound
