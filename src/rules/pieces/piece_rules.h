#pragma once

#include <memory>
#include <vector>

#include "rules/engine/board/board_cell.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/piece_definition.h"
#include "rules/pieces/merges.h"

// Small questions and actions that several piece kinds and the powers share.
namespace tarnwick {

template <class Kind>
bool isA(const PieceDefinition* kind) {
    return dynamic_cast<const Kind*>(kind) != nullptr;
}

// Its position in the engine's table of kinds, of pieceKind; noKind for none.
int kindOf(const PieceDefinition* kind);
// What the merges table says of a swap of the two kinds' pieces, when it is `kind` that carries the merge out.
Merge mergeTakenBy(const PieceDefinition& kind, const PieceDefinition* partner);

// Whether it is the engine's kind at that position of the table, of pieceKind.
bool isKind(const PieceDefinition* kind, int number);

// A record outlives its piece: false once the piece has been destroyed or replaced.
bool isOnBoard(const GamePiece& piece);
// Removes the piece, wherever it has fallen, after `delay` and without setting it off.
void retire(const GamePiece& piece, float delay, int score);
// The same for whatever the cell holds now.
void retire(const Board& cell, float delay, int score);
// Some retired piece has yet to go. Until it has, a board that looks still may have a merge's blows to come.
bool anyPieceIsRetiring();

// For the referee's lists of goal pieces. A piece that is dressed again is not listed twice.
void enlist(std::vector<std::shared_ptr<GamePiece>>& list, GamePiece& piece);
// False when it was not listed.
bool delist(std::vector<std::shared_ptr<GamePiece>>& list, const GamePiece& piece);

// How most merges open: the piece at `from` slides onto the one at `to`, and both are retired.
Routine mergePair(Cell from, Cell to, int score);

void showEffect(animType effect, Cell cell);

// While the swapper is selected nothing merges: the pieces only change places.
bool swapperIsSelected();

}  // namespace tarnwick
