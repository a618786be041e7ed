/*
 * Turns the game's state into a BoardView, the bot's whole picture of a level. lookAtBoard reads
 * the engine and the referee at each call and copies what it finds, cell by cell, so a view does
 * not follow later moves. goalsAreMet judges from such a view and the panel rules alone.
 */
#include "bot/board_view.h"

#include <algorithm>

#include "driver/board_control.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/piece_tracker.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick::bot {
namespace {

Piece lookAtPiece(const Board& cell) {
    if (!cell.isFilled()) return {};
    const PieceTracker* tracker = cell.piece()->tracker();
    // A special piece gets no colour, and a piece without a tracker has a fuse of 0.
    return {.kind = *pieceKindAt(cell),
            .colour = cell.pd()->isSpecial ? Piece::none : cell.piece()->slotNum,
            .fuse = tracker ? tracker->Counter : 0};
}

Wants lookAtGoalPanel(const GameManager& gm, const WinningConditions& referee) {
    Wants wants;
    for (int colour = 0; referee.isGetTypesGame && colour < gm.NumOfActiveType; ++colour) {
        const int target = referee.numToGet[colour];
        // Against the creature, each of these colours counts for as long as it stands.
        const bool ammunition = KovoLevelParserXML::isanimalRescueGame && target > 0;
        // May fall below zero: a target of 20 with 23 matched gives -3, which goalsAreMet takes as
        // met.
        wants.colours[colour] = ammunition ? static_cast<int>(Board::foxNumhealth) : target - gm.matchCount[colour];
        // Once the referee has the colours done, none is still wanted, apart from ammunition.
        if (referee.btypesdone && !ammunition) wants.colours[colour] = 0;
    }
    if (referee.isTreasureGame) wants.treasures = referee.numOfTreasures - referee.treasuresCollected;
    if (referee.ismergeGame) wants.merges = referee.numOfmerges - referee.MergesCollected;
    if (referee.isCharGame) wants.climbers = referee.numOfChar - referee.charsCollected;
    wants.score = referee.isScoreGame && gm.score < referee.scoreToReach;
    return wants;
}

}  // namespace

bool BoardView::goalsAreMet() const {
    return !wants.score && std::max({wants.treasures, wants.merges, wants.climbers}) <= 0 &&
           std::ranges::max(wants.colours) <= 0 && std::ranges::none_of(tiles, &Tile::isGoal);
}

BoardView lookAtBoard() {
    const GameManager& gm = levelEngine();
    const WinningConditions& referee = *WinningConditions::obj;
    BoardView view{gm.boardType, {gm.boardWidth, gm.boardHeight}, lookAtGoalPanel(gm, referee), gm.currentGravity};
    for (const Board& cell : gm.board)
        view.tiles[cell.arrayRef] = {lookAtPiece(cell), panelKindAt(cell), cell.panel->durability + 1};
    // Comes after the loop, which writes whole tiles and would clear the mark.
    for (const Cell marked : referee.MyTreasurePanels) view.tiles[marked].takesTreasure = true;
    return view;
}

}  // namespace tarnwick::bot
