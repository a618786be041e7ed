#include <algorithm>

#include "platform/log.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

// The cells that make a line with the root along the axis; none when there are too few.
std::vector<Board*> runThrough(const Board& root, const Axis& axis) {
    const int colour = root.piece()->slotNum;
    std::vector<Board*> run;
    if (root.runLength(axis[0], colour) + root.runLength(axis[1], colour) < 2) return run;
    for (const BoardDirection side : axis)
        for (Board* next = root.boardEnumToReference(side); next && next->canBeMatchedAs(colour);
             next = next->boardEnumToReference(side))
            run.push_back(next);
    return run;
}

}  // namespace

int Runs::longest() const {
    return static_cast<int>(
        std::max({linkedCubesX.size(), linkedCubesY.size(), linkedCubesTRBL.size(), linkedCubesTLBR.size()}));
}

int Runs::count() const {
    return !linkedCubesX.empty() + !linkedCubesY.empty() + !linkedCubesTRBL.empty() + !linkedCubesTLBR.empty();
}

GameManager& PieceDefinition::gm() {
    return *GameManager::mee;
}

bool PieceDefinition::checkPattern(Cell root, int checkNum) {
    using enum BoardDirection;
    const Board& cell = gm().board[root];
    if (!gm().pieceTypes[checkNum]->createdByMatch || !cell.canBeMatched()) return false;
    // The axes that the type of board lacks have no neighbours, and so stay empty.
    Runs runs{.linkedCubesX = runThrough(cell, {Left, Right}),
              .linkedCubesY = runThrough(cell, {Top, Bottom}),
              .linkedCubesTRBL = runThrough(cell, {TopRight, BottomLeft}),
              .linkedCubesTLBR = runThrough(cell, {TopLeft, BottomRight})};
    return gm().validateMatch(checkNum, root, runs);
}

Routine GameManager::boardCheckLooper() {
    do {
        co_await seconds(matchCheckSpeed);
        if (!Board::IsShuffling) boardChecker();
    } while (gameState != GameState::GameOver);
}

void GameManager::checkTheboard() {
    log::debug("{} :: GameOver", nameOf(gameState));
    start(boardCheckLooper());
}

// The kinds are asked from the last to the first, so that a long line makes its special before it is taken for three.
void GameManager::boardChecker() {
    if (BoardRelay::CanCheckPossibleMatches && std::ranges::any_of(board, &Board::isActive)) {
        for (int kind = static_cast<int>(pieceTypes.size()) - 1; kind >= 0; --kind) {
            for (Board& each : board) {
                if (!each.isActive || !each.isFilled() || each.isFalling) continue;
                if (!pieceTypes[kind]->checkPattern(each.arrayRef, kind)) continue;
                each.isActive = false;
                BoardRelay::CanCheckPossibleMatches = false;
            }
        }
    }
    for (Board& each : board) each.isActive = false;
}

bool GameManager::validateMatch(int checkNum, Cell root, Runs& runs) {
    PieceDefinition& kind = *pieceTypes[checkNum];
    if (!kind.matchConditions(root, runs)) return false;

    audioScript->matchSoundFx.play(0.5f);
    increaseCombo();
    increaseScore(kind.scorePerCube, root);
    splashFromHere(root);

    // Lines that make a special stand for a moment, while their pieces slide into the root.
    const bool delayed = gameState == GameState::GameActive && (runs.longest() > 2 || runs.count() > 1);
    for (std::vector<Board*>* run : runs.all()) {
        for (Board* linked : *run) {
            if (delayed) {
                linked->isActive = false;
                linked->isBeingDelayed = true;
                destroyInTime(linked->arrayRef, timeValidateMatch, kind.scorePerCube);
            } else {
                linked->destroyBox();
                splashFromHere(linked->arrayRef);
                increaseScore(kind.scorePerCube, linked->arrayRef);
            }
        }
        run->clear();
    }
    return true;
}

void GameManager::increaseCombo() {
    ++currentCombo;
    BoardRelay::onCombo();
    maxCombo = std::max(maxCombo, currentCombo);
}

}  // namespace tarnwick
