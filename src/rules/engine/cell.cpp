/*
 * Holds the geometry of both types of board: the axes of lines, the order of neighbours, single
 * steps and ring distances. It works on coordinates alone and knows no board size, so a caller has
 * to test a result before indexing a grid with it.
 */
#include "rules/engine/cell.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {
namespace {

using enum BoardDirection;

constexpr std::array squareAxes{Axis{Top, Bottom}, Axis{Left, Right}};
constexpr std::array hexagonAxes{Axis{Top, Bottom}, Axis{TopLeft, BottomRight}, Axis{TopRight, BottomLeft}};

// In the order of Board::allNeighbourBoards.
constexpr std::array squareNeighbours{Top, Bottom, Right, Left};
constexpr std::array hexagonNeighbours{Top, Bottom, BottomRight, BottomLeft, TopRight, TopLeft};

}  // namespace

std::span<const Axis> axesOf(BoardType type) {
    if (type == BoardType::Hexagon) return hexagonAxes;
    return squareAxes;
}

std::span<const BoardDirection> neighboursOf(BoardType type) {
    if (type == BoardType::Hexagon) return hexagonNeighbours;
    return squareNeighbours;
}

Cell stepFrom(Cell cell, BoardDirection direction, BoardType type) {
    const auto [x, y] = cell;
    // On a hexagonal board the even columns sit higher. From (2, 3) the right-hand neighbours are
    // (3, 3) and (3, 4), but from (3, 3) they are (4, 2) and (4, 3).
    const int lower = type == BoardType::Hexagon && x % 2 == 0 ? y : y - 1;
    const int upper = type == BoardType::Hexagon ? lower + 1 : y + 1;
    switch (direction) {
        case Top: return {x, y + 1};
        case Bottom: return {x, y - 1};
        case Left: return {x - 1, y};
        case Right: return {x + 1, y};
        case BottomRight: return {x + 1, lower};
        case BottomLeft: return {x - 1, lower};
        case TopLeft: return {x - 1, upper};
        case TopRight: return {x + 1, upper};
    }
    return cell;
}

Cell stepFrom(Cell cell, Gravity gravity) {
    // In the order of Gravity's enumerators, which serve as the index. These four steps are the
    // same on either type of board.
    constexpr std::array directions{Top, Bottom, Left, Right};
    return stepFrom(cell, directions[static_cast<std::size_t>(gravity)], BoardType::Square);
}

// The zigzag rows are sheared into straight ones, and the third coordinate makes the three sum to nothing.
std::array<int, 3> cubeCoordinatesOf(Cell cell) {
    const int q = cell.x;
    // (2, 3) becomes 2, 2, -4 and its neighbour (3, 3) becomes 3, 1, -4: the largest difference is
    // 1.
    const int r = cell.y + cell.x / 2 - cell.x;
    return {q, r, -q - r};
}

int ringDistance(Cell a, Cell b, BoardType type) {
    // A diagonal step counts as one, so (0, 0) and (2, 1) are 2 apart.
    if (type == BoardType::Square) return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    const std::array from = cubeCoordinatesOf(a);
    const std::array to = cubeCoordinatesOf(b);
    return std::max({std::abs(from[0] - to[0]), std::abs(from[1] - to[1]), std::abs(from[2] - to[2])});
}

}  // namespace tarnwick
