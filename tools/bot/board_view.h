#pragma once

#include <array>

#include "rules/engine/panel_rules.h"
#include "rules/engine/piece_definition.h"

namespace tarnwick::bot {

// What can be seen of a piece.
struct Piece {
    static constexpr int none = -1;

    int kind = none;    // Of pieceKind.
    int colour = none;  // None for the kinds that join no line, and for a piece that has yet to fall in.
    int fuse = 0;       // A timer bomb's count.

    explicit operator bool() const { return kind != none; }
};

// What can be seen of a cell.
struct Tile {
    Piece piece;
    int panel = panelKind::basic;
    int hitsLeft = 0;
    bool takesTreasure = false;

    // Broken by a match beside it.
    bool isBlocker() const { return panelRulesOf[panel].wornBeside; }
    bool isGoal() const { return panelRulesOf[panel].goal; }
    // Its piece may be swapped.
    bool isOpen() const { return panelRulesOf[panel].switchable; }
    // The colour that it lends to a line, if any.
    int lineColour() const { return panelRulesOf[panel].matchable ? piece.colour : Piece::none; }
};

// What the goal panel still asks for, besides the panels on the board.
struct Wants {
    std::array<int, colourSlot::count> colours{};
    int treasures = 0;
    int merges = 0;
    int climbers = 0;
    bool score = false;
};

// A level as the player sees it. This is all that the bot knows.
struct BoardView {
    BoardType type = BoardType::Square;
    Grid<Tile> tiles;
    Wants wants;
    Gravity gravity = Gravity::DOWN;

    bool goalsAreMet() const;
};

// Of the level that is up.
BoardView lookAtBoard();

}  // namespace tarnwick::bot
