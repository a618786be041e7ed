#include "rules/engine/game_manager/game_manager.h"

namespace tarnwick {

// Shears the zigzag rows into straight ones.
Cell GameManager::hexUnsquiggleArray(Cell array) {
    const std::array cube = cubeCoordinatesOf(array);
    return {cube[0], cube[1]};
}

// Cube coordinates, in which the distance between two hexagons is the largest difference.
std::array<int, 3> GameManager::hexGetCalcVector(Cell array) {
    return cubeCoordinatesOf(array);
}

std::vector<Board*> GameManager::getBoardsFromDistance(Cell point, int distMin, int distMax) {
    std::vector<Board*> cells;
    for (int distance = distMin; distance <= distMax; ++distance)
        for (Board& each : board)
            if (boardRadiusDistance(point, each.arrayRef) == distance) cells.push_back(&each);
    return cells;
}

}  // namespace tarnwick
