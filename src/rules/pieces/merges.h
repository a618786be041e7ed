#pragma once

#include <array>

#include "rules/engine/line_shape.h"
#include "rules/engine/piece_definition.h"

// Which pairs of pieces merge when they are swapped into each other, what each merge clears, and which kind carries
// it out. The kinds dispatch on it, and the bot foresees merges from it.
namespace tarnwick {

enum class MergeClearing {
    none,    // The pieces change places, and the swap stands only if it makes a line.
    lines,   // Both stripes' lines through the drop cell: its column, and its row or on a hexagonal board both
             // diagonals.
    band,    // The drop cell's column and row and `reach` more of each on either side, each swept outwards. A
             // hexagonal board has no rows.
    blasts,  // A blast of `reach` rings round each of the two cells, and later one ring round each piece again.
    colour,  // Every piece of the partner's colour. The partner is the piece that is not the colour ball.
    copies,  // Every piece of the partner's colour but a goal piece becomes a copy of the partner. The partner goes
             // off, and then each copy.
    board,   // Every cell, in waves outwards from the drop cell.
};

struct Merge {
    MergeClearing clearing = MergeClearing::none;
    int reach = 0;    // Of a band or of blasts.
    int by = noKind;  // The kind that takes the pair and carries the merge out, whichever piece is dragged.

    explicit operator bool() const { return clearing != MergeClearing::none; }
    bool operator==(const Merge&) const = default;
};

struct MergeOfPair {
    int kind;
    int partner;
    Merge merge;
};

inline constexpr std::array mergesOfSpecials{
    MergeOfPair{pieceKind::horizontal, pieceKind::horizontal, {MergeClearing::lines, 0, pieceKind::horizontal}},
    MergeOfPair{pieceKind::horizontal, pieceKind::vertical, {MergeClearing::lines, 0, pieceKind::vertical}},
    MergeOfPair{pieceKind::vertical, pieceKind::vertical, {MergeClearing::lines, 0, pieceKind::vertical}},
    MergeOfPair{pieceKind::bomb, pieceKind::horizontal, {MergeClearing::band, 1, pieceKind::bomb}},
    MergeOfPair{pieceKind::bomb, pieceKind::vertical, {MergeClearing::band, 1, pieceKind::bomb}},
    MergeOfPair{pieceKind::bomb, pieceKind::bomb, {MergeClearing::blasts, 2, pieceKind::bomb}},
    MergeOfPair{pieceKind::colourBall, pieceKind::plain, {MergeClearing::colour, 0, pieceKind::colourBall}},
    MergeOfPair{pieceKind::colourBall, pieceKind::timerBomb, {MergeClearing::colour, 0, pieceKind::colourBall}},
    MergeOfPair{pieceKind::colourBall, pieceKind::horizontal, {MergeClearing::copies, 0, pieceKind::colourBall}},
    MergeOfPair{pieceKind::colourBall, pieceKind::vertical, {MergeClearing::copies, 0, pieceKind::colourBall}},
    MergeOfPair{pieceKind::colourBall, pieceKind::bomb, {MergeClearing::copies, 0, pieceKind::bomb}},
    MergeOfPair{pieceKind::colourBall, pieceKind::colourBall, {MergeClearing::board, 0, pieceKind::colourBall}},
};

// Of two kinds, of pieceKind, in either order. The blaster takes any partner that can be destroyed, before any other
// kind is asked.
constexpr Merge mergeOf(int kind, int partner) {
    const auto known = [](int each) { return each >= 0 && each < pieceKind::count; };
    if (!known(kind) || !known(partner)) return {};
    if (kind == pieceKind::blaster || partner == pieceKind::blaster) {
        const int other = kind == pieceKind::blaster ? partner : kind;
        return destructibleKind[other] ? Merge{MergeClearing::board, 0, pieceKind::blaster} : Merge{};
    }
    for (const MergeOfPair& each : mergesOfSpecials)
        if ((each.kind == kind && each.partner == partner) || (each.kind == partner && each.partner == kind))
            return each.merge;
    return {};
}

}  // namespace tarnwick
