#pragma once

#include <optional>
#include <random>
#include <vector>

#include "bot/board_view.h"
#include "rules/engine/line_shape.h"

namespace tarnwick::bot {

struct Swap {
    Cell from;
    Cell to;

    bool operator==(const Swap&) const = default;
};

// How far ahead a player looks.
enum class Player {
    // Plays out the falls and cascades of every swap, and weighs the board that they leave.
    Expert,
    // Sees only what the swap itself does: the lines, the specials that they make or set off, the blockers beside
    // them, and the treasures above them, which it knows will come down. Between swaps of equal worth it picks as a
    // person would, on a whim.
    Casual,
};

// The swaps that make a line or a merge, the most promising first. `whim` breaks the ties of a casual player.
std::vector<Swap> rankSwaps(const BoardView& view, Player player = Player::Expert, std::mt19937* whim = nullptr);

// Plays a swap out in the mind, as far as the pieces that can be seen allow, and adds up what it is worth. The unit is
// one plain piece cleared. It is a player's idea of the rules, and leaves out their rarer turns.
class Forecast {
public:
    explicit Forecast(BoardView before, Player player = Player::Expert) : view_(std::move(before)), player_(player) {}

    // Nothing when the swap would slide back. A forecast can be used once.
    std::optional<float> worthOf(Swap swap);
    // The board as the forecast has played it.
    const BoardView& view() const { return view_; }

private:
    struct Line {
        std::vector<Cell> cells;  // The root aside.
        LineShape shape;
    };

    Tile& at(Cell cell) { return view_.tiles[cell]; }
    Cell step(Cell cell, BoardDirection direction) const { return stepFrom(cell, direction, view_.type); }
    template <class Visit>
    void forEachCell(Visit visit);
    int distance(Cell a, Cell b) const;

    Line lineThrough(Cell root);
    bool clearLines(const std::vector<Cell>& roots);
    void clearLine(Cell root, const Line& line);
    bool merge(Swap swap);
    void sweepColour(int colour);
    void setOffCopies(Piece partner, Cell partnerCell);
    void fire(Piece special, Cell cell);
    void sweep(Cell from, const Axis& axis);
    void blast(Cell centre, int radius);
    void strike(Cell cell);
    void wear(Tile& tile);
    float worthOfClearing(Piece piece, Cell cell);
    std::vector<Cell> fall();
    float prospects(Cell swapped);
    float treasuresFreed();
    float chanceOfLine(Cell cell);

    BoardView view_;
    Player player_;
    float worth_ = 0;
    float certainty_ = 1;  // Falls with each cascade.
};

}  // namespace tarnwick::bot
