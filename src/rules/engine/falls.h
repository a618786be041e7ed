#pragma once

#include <array>

#include "rules/engine/cell.h"
#include "rules/engine/panel_rules.h"

// How pieces fall, as rules on the cells alone. An empty cell takes the piece of its neighbour up the slope, and that
// piece goes on down the slope while the cells there want one. A cell with no neighbour up the slope has a new piece
// come in instead.
namespace tarnwick {

struct Slope {
    BoardDirection source;  // The neighbour that an empty cell takes its piece from.
    BoardDirection onward;  // Where that piece goes next.

    bool operator==(const Slope&) const = default;
};

// Hexagons have no sideways neighbours, so each step of a sideways fall on them takes one of two diagonals, at random:
// then the two slopes differ. Otherwise they are one.
constexpr std::array<Slope, 2> slopesOf(Gravity gravity, BoardType type) {
    using enum BoardDirection;
    const auto both = [](Slope slope) { return std::array{slope, slope}; };
    if (gravity == Gravity::DOWN) return both({Top, Bottom});
    if (gravity == Gravity::UP) return both({Bottom, Top});
    const bool leftwards = gravity == Gravity::LEFT;
    if (type == BoardType::Square) return both(leftwards ? Slope{Right, Left} : Slope{Left, Right});
    if (leftwards) return {Slope{TopRight, BottomLeft}, Slope{BottomRight, TopLeft}};
    return {Slope{TopLeft, BottomRight}, Slope{BottomLeft, TopRight}};
}

// Whether a piece may fall into a cell of the panel, and whether it may fall out of one. A hole lets pieces fall
// through it to the cells beyond that want one, and a portal's entrance sends them on to its exit.
constexpr bool fallsInto(int panel) {
    return panelRulesOf[panel].allowsGravity;
}
constexpr bool fallsOutOf(int panel) {
    return panelRulesOf[panel].stealable;
}

}  // namespace tarnwick
