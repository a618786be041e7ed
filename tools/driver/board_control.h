#pragma once

#include "driver/driver.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class Board;
class GameManager;

// The engine of the level that is up. Fails in any other scene.
GameManager& levelEngine();

// Positions in the kind tables. An empty cell has no piece kind.
std::optional<int> pieceKindAt(const Board& cell);
int panelKindAt(const Board& cell);

// The object is a piece's or a panel's.
bool isPartOfCell(const Object& object);

// A level is up, nothing on its board is moving or about to, and a drag would reach the pieces and be taken.
bool boardAcceptsSwap();
void untilRest(Driver& driver);

// Pointer input, which returns without waiting for the result. Fails for a cell that is not on the board.
void tapCell(Driver& driver, Cell cell);
void swapCells(Driver& driver, Cell from, Cell to);

}  // namespace tarnwick
