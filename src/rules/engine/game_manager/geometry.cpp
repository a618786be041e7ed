#include <algorithm>
#include <cstdlib>

#include "rules/engine/game_manager/game_manager.h"

namespace tarnwick {
namespace {

using enum BoardDirection;

constexpr std::array squareAxes{Axis{Top, Bottom}, Axis{Left, Right}};
constexpr std::array hexagonAxes{Axis{Top, Bottom}, Axis{TopLeft, BottomRight}, Axis{TopRight, BottomLeft}};

// In the order of Board::allNeighbourBoards.
constexpr std::array squareNeighbours{Top, Bottom, Right, Left};
constexpr std::array hexagonNeighbours{Top, Bottom, BottomRight, BottomLeft, TopRight, TopLeft};

// By BoardDirection.
constexpr std::array links{&Board::top,         &Board::bottom,     &Board::left,    &Board::right,
                           &Board::bottomRight, &Board::bottomLeft, &Board::topLeft, &Board::topRight};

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
    constexpr std::array directions{Top, Bottom, Left, Right};
    return stepFrom(cell, directions[static_cast<std::size_t>(gravity)], BoardType::Square);
}

void Board::initNeighbourReferences() {
    for (const BoardDirection direction : neighboursOf(gm->boardType)) {
        const Cell next = stepFrom(arrayRef, direction, gm->boardType);
        if (!gm->board.contains(next)) continue;
        this->*links[static_cast<std::size_t>(direction)] = &gm->board[next];
        allNeighbourBoards.push_back(&gm->board[next]);
    }
}

Board* Board::boardEnumToReference(BoardDirection bd) const {
    return this->*links[static_cast<std::size_t>(bd)];
}

Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
    Board* reached = boardEnumToReference(bd);
    while (reached && --distance > 0) reached = reached->boardEnumToReference(bd);
    return reached;
}

std::vector<Board*> Board::getAllBoardInDirection(BoardDirection bd) const {
    std::vector<Board*> cells;
    for (Board* next = boardEnumToReference(bd); next; next = next->boardEnumToReference(bd)) cells.push_back(next);
    return cells;
}

bool Board::isNeighbourOf(const Board& other) const {
    return std::ranges::count(allNeighbourBoards, &other) > 0;
}

int Board::runLength(BoardDirection bd, int colour) const {
    int length = 0;
    for (Board* next = boardEnumToReference(bd); next && next->canBeMatchedAs(colour);
         next = next->boardEnumToReference(bd))
        ++length;
    return length;
}

// Shears the zigzag rows into straight ones.
Cell GameManager::hexUnsquiggleArray(Cell array) {
    return {array.x, array.y + array.x / 2 - array.x};
}

// Cube coordinates, in which the distance between two hexagons is the largest difference.
std::array<int, 3> GameManager::hexGetCalcVector(Cell array) {
    const auto [q, r] = hexUnsquiggleArray(array);
    return {q, r, -q - r};
}

int ringDistance(Cell a, Cell b, BoardType type) {
    if (type == BoardType::Square) return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    const std::array from = GameManager::hexGetCalcVector(a);
    const std::array to = GameManager::hexGetCalcVector(b);
    return std::max({std::abs(from[0] - to[0]), std::abs(from[1] - to[1]), std::abs(from[2] - to[2])});
}

std::vector<Board*> GameManager::getBoardsFromDistance(Cell point, int distMin, int distMax) {
    std::vector<Board*> cells;
    for (int distance = distMin; distance <= distMax; ++distance)
        for (Board& each : board)
            if (boardRadiusDistance(point, each.arrayRef) == distance) cells.push_back(&each);
    return cells;
}

}  // namespace tarnwick
