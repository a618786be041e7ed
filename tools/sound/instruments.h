#pragma once

#include <string_view>
#include <vector>

namespace tarnwick::sound {

// One sine wave of a timbre.
struct Partial {
    double ratio;  // to the note's frequency
    double gain;
    double decay = 0;  // seconds to fall to 1/e; 0 holds steady
};

// A band of noise that follows the note: breath, a mallet's knock, or the whole of a whoosh.
struct Noise {
    double gain = 0;
    double ratio = 1;
    double resonance = 1;
    double decay = 0;
    double density = 1;  // the share of samples that are not silent; a sparse noise crackles
};

// A timbre and its envelope. A note sounds for its written length and then for `release`, so a struck instrument
// is simply one whose release is as long as its ring.
struct Instrument {
    std::string_view name;
    std::vector<Partial> partials;
    Noise noise;
    double attack = 0.002;
    double release = 0.05;
    double vibrato = 0;  // depth in semitones
    double scoop = 0;    // semitones away from its pitch at which a note starts
    double pitch = 60;   // what an unpitched hit plays, as a MIDI note number
};

// Throws std::runtime_error when there is none of that name.
const Instrument& instrumentNamed(std::string_view name);

}  // namespace tarnwick::sound
