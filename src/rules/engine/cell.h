#pragma once

#include <array>
#include <span>
#include <vector>

namespace tarnwick {

// A place on the board: the column from the left and the row from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

// On a hexagonal board the odd columns sit half a cell lower than the even ones, and nothing lies to the left or right.
enum class BoardType { Square, Hexagon };
inline constexpr float hexagonColumnPitch = 0.865f;  // In cells.

// A step from a cell to a neighbour.
enum class BoardDirection { Top, Bottom, Left, Right, BottomRight, BottomLeft, TopLeft, TopRight };

// The direction in which a piece arrives at a cell that is tested for a line.
enum class Check { UP, DOWN, LEFT, RIGHT, TopRight, TopLeft, BottomLeft, BottomRight };

// The direction in which pieces fall.
enum class Gravity { UP, DOWN, LEFT, RIGHT };

// The two ways along a line of cells.
using Axis = std::array<BoardDirection, 2>;

// The axes along which lines form, the vertical one first.
std::span<const Axis> axesOf(BoardType type);
// The directions of a cell's neighbours, in the order in which the engine lists them.
std::span<const BoardDirection> neighboursOf(BoardType type);

// The coordinates one step on, which may lie off the board.
Cell stepFrom(Cell cell, BoardDirection direction, BoardType type);
Cell stepFrom(Cell cell, Gravity gravity);

// A hexagonal cell's cube coordinates, in which the distance between two cells is the largest difference.
std::array<int, 3> cubeCoordinatesOf(Cell cell);
// On which ring round one cell the other lies: a square outline, or a hexagonal one.
int ringDistance(Cell a, Cell b, BoardType type);

// A value for every cell. It is walked column by column from the left, each column from the bottom.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : width_(width), height_(height), values_(width * height) {}
    // `values` are in walking order.
    Grid(int width, int height, std::vector<T> values) : width_(width), height_(height), values_(std::move(values)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }

    T& operator[](Cell cell) { return values_[cell.x * height_ + cell.y]; }
    const T& operator[](Cell cell) const { return values_[cell.x * height_ + cell.y]; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<T> values_;
};

}  // namespace tarnwick
