/*
 * Names kinds by their place in the engine's table, looks merges up by those numbers, and removes
 * pieces through the cell that holds them. A piece is checked against its cell before it is
 * removed, so a stale record removes nothing. mergePair relies on that check, because it retires
 * its pair only after a wait.
 */
#include "rules/pieces/piece_rules.h"

#include <algorithm>

#include "rules/engine/armed_powers.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"

namespace tarnwick {

int kindOf(const PieceDefinition* kind) {
    const std::vector<PieceDefinition*>& kinds = PieceDefinition::gm().pieceTypes;
    const auto found = std::ranges::find(kinds, kind);
    return kind && found != kinds.end() ? static_cast<int>(found - kinds.begin()) : noKind;
}

bool isKind(const PieceDefinition* kind, int number) {
    return kind && kindOf(kind) == number;
}

// The table names one carrier whichever piece is dragged. For a bomb and a horizontal stripe it is
// the bomb, so the bomb gets the band of reach 1, while the stripe, asked about the same pair,
// gets an empty merge.
Merge mergeTakenBy(const PieceDefinition& kind, const PieceDefinition* partner) {
    const int own = kindOf(&kind);
    const Merge merge = mergeOf(own, kindOf(partner));
    return merge.by == own ? merge : Merge{};
}

bool isOnBoard(const GamePiece& piece) {
    return piece.pd && piece.master->piece().get() == &piece;
}

void retire(const GamePiece& piece, float delay, int score) {
    if (isOnBoard(piece)) retire(*piece.master, delay, score);
}

void retire(const Board& cell, float delay, int score) {
    if (cell.isFilled()) GameManager::mee->destroyInTimeMarked(cell.arrayRef, delay, score);
}

bool anyPieceIsRetiring() {
    return std::ranges::any_of(BoardUtils::gm->board,
                               [](const Board& cell) { return cell.isFilled() && cell.piece()->markedForDestroy; });
}

void enlist(std::vector<std::shared_ptr<GamePiece>>& list, GamePiece& piece) {
    delist(list, piece);
    list.push_back(piece.shared_from_this());
}

bool delist(std::vector<std::shared_ptr<GamePiece>>& list, const GamePiece& piece) {
    return std::erase_if(list, [&](const auto& listed) { return listed.get() == &piece; }) > 0;
}

Routine mergePair(Cell from, Cell to, int score) {
    GameManager& gm = *GameManager::mee;
    // The records are taken before the slide, while each cell still holds its own piece. After the
    // wait, retire goes by the record and passes over a piece that has left the board.
    const std::array pair{gm.iBoard(from).piece(), gm.iBoard(to).piece()};
    gm.mergePieces(from, to, false);
    co_await seconds(gm.gemSwitchSpeed);
    for (const auto& piece : pair) retire(*piece, 0.1f, score);
}

void showEffect(animType effect, Cell cell) {
    BoardUtils::gm->animScript->doAnim(effect, cell.x, cell.y);
}

bool swapperIsSelected() {
    return PieceDefinition::gm().armedPowers().swapperSelected();
}

}  // namespace tarnwick
