/*
 * Holds the table of timbres and looks them up by name. An entry is plain data: partials, a noise
 * band, or both, with an envelope and pitch movement around them. The lookup hands out references
 * into the table, which is const and lives as long as the program, so callers can keep pointers to
 * its entries in their notes.
 */
#include "instruments.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tarnwick::sound {
namespace {

// Designated initialisers must keep the order in which Instrument declares its fields, and a field
// left out takes the default given there. A partial reads ratio, gain, decay: {4, 0.3, 0.05} under
// a 440 Hz note is a sine at 1760 Hz that falls to 1/e in 0.05 s. With two numbers the decay stays
// 0, so the partial holds steady, as in the blown instruments. A positive scoop starts above the
// pitch and a negative one below it.
const std::vector<Instrument> instruments{
    // Struck and plucked. The overtones of a bar or a bell are not whole multiples, and die sooner than its pitch.
    {.name = "marimba",
     .partials = {{1, 1, 0.24}, {4, 0.3, 0.05}, {9.9, 0.07, 0.015}},
     .noise = {.gain = 0.12, .ratio = 2, .decay = 0.006},
     .release = 0.8},
    {.name = "bell", .partials = {{1, 0.8, 0.5}, {2, 0.2, 0.3}, {4.02, 0.12, 0.14}, {5.4, 0.06, 0.05}}, .release = 1.6},
    {.name = "steelpan",
     .partials = {{1, 0.8, 0.3}, {2.003, 0.45, 0.2}, {3, 0.18, 0.12}, {4.01, 0.08, 0.06}},
     .attack = 0.005,
     .release = 0.7},
    {.name = "pluck",
     .partials = {{1, 0.7, 0.45}, {2, 0.42, 0.28}, {3, 0.26, 0.18}, {4, 0.13, 0.12}, {6, 0.08, 0.07}, {7, 0.06, 0.04}},
     .release = 0.25},
    {.name = "bass", .partials = {{1, 0.9, 0.7}, {2, 0.45, 0.35}, {3, 0.2, 0.2}, {4, 0.09, 0.1}}, .attack = 0.006},
    {.name = "glass",
     .partials = {{1, 0.7, 0.09}, {2.32, 0.45, 0.06}, {4.25, 0.25, 0.03}},
     .attack = 0.001,
     .release = 0.3},
    {.name = "metal",
     .partials = {{1, 0.6, 0.09}, {1.47, 0.5, 0.08}, {2.09, 0.45, 0.06}, {3.56, 0.3, 0.04}, {5.1, 0.2, 0.03}},
     .attack = 0.001,
     .release = 0.3},

    // Blown and sung.
    {.name = "flute",
     .partials = {{1, 0.8}, {2, 0.16}, {3, 0.07}, {4, 0.015}},
     .noise = {.gain = 0.03, .ratio = 2, .resonance = 4},
     .attack = 0.035,
     .release = 0.09,
     .vibrato = 0.12},
    {.name = "horn",
     .partials = {{1, 0.6}, {2, 0.42}, {3, 0.28}, {4, 0.16}, {5, 0.09}, {6, 0.04}},
     .attack = 0.025,
     .release = 0.1,
     .vibrato = 0.1,
     .scoop = -0.7},
    {.name = "pad", .partials = {{0.998, 0.4}, {1.002, 0.25}, {2.003, 0.12}, {3, 0.04}}, .attack = 0.3, .release = 0.4},
    {.name = "hoot",
     .partials = {{1, 0.7}, {2, 0.45}, {3, 0.12}},
     .noise = {.gain = 0.08, .ratio = 2, .resonance = 5},
     .attack = 0.015,
     .release = 0.04,
     .vibrato = 0.6},
    {.name = "whistle", .partials = {{1, 1}}, .attack = 0.012, .release = 0.03},

    // Percussion.
    {.name = "drum", .partials = {{1, 1, 0.08}, {2.3, 0.2, 0.03}}, .release = 0.3, .scoop = 14, .pitch = 35},
    {.name = "wood", .partials = {{1, 1, 0.02}, {2.57, 0.4, 0.01}}, .attack = 0.001, .release = 0.08, .pitch = 81},
    {.name = "shaker", .noise = {.gain = 1, .resonance = 1.5, .decay = 0.025}, .attack = 0.008, .pitch = 115},
    {.name = "snap", .noise = {.gain = 1, .resonance = 1.2, .decay = 0.03}, .attack = 0.001, .pitch = 93},

    // The stuff of effects.
    {.name = "bubble", .partials = {{1, 1, 0.04}, {2, 0.15, 0.02}}, .release = 0.1, .scoop = -10},
    {.name = "whoosh", .noise = {.gain = 1, .resonance = 3}, .attack = 0.06, .release = 0.14},
    {.name = "rumble", .noise = {.gain = 1, .resonance = 0.9, .decay = 0.22}, .release = 0.4},
    {.name = "crackle", .noise = {.gain = 0.6, .resonance = 2.5, .decay = 0.12, .density = 0.005}, .release = 0.15},
};

}  // namespace

const Instrument& instrumentNamed(std::string_view name) {
    // The match is exact, case included, and the first entry wins, so a second entry of the same
    // name would never be found.
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    if (found == instruments.end()) throw std::runtime_error("no instrument is called " + std::string(name));
    return *found;
}

}  // namespace tarnwick::sound
