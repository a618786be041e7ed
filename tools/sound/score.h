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
    // The clip's loudness, in LUFS. The game plays it at `volume`, and the player hears it that much softer.
    double loudness = -18;
    double volume = 1;
    // The clip's weight is in a low body, such as a blast's, which a small speaker may lose.
    bool lowBody = false;
};

}  // namespace tarnwick::sound
