#pragma once

#include <optional>
#include <vector>

#include "instruments.h"

namespace tarnwick::sound {

// Times are in seconds and pitches are MIDI note numbers. The pitch slides from `pitch` to `endPitch`.
struct Note {
    const Instrument* instrument;
    double start;
    double length;
    double pitch;
    double endPitch;
    double gain;
};

// Everything that is needed to render a clip.
struct Score {
    std::vector<Note> notes;
    std::optional<double> loopLength;
    double reverb = 0.1;
    // The loudness that the player hears, in LUFS, when the game plays the clip at `volume`.
    double loudness = -18;
    double volume = 1;
};

}  // namespace tarnwick::sound
