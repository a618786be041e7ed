/*
 * Decides, once the board has come to rest, whether the player still has a move.
 * detectPossibleMoves is called again and again by the updater; it first asks for one more match
 * scan after a cleared line, then searches the board once until notifyBoardHasChanged clears
 * checkedPossibleMove. If moves exist, one is picked at random and its piece pulses after a delay;
 * if none exist, the board is reshuffled, or the shuffle is owed until play is on.
 */
#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "presentation/sound_player.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"

namespace tarnwick {
namespace {

// Pairs the way to a neighbour with the check to run from there, so that one table serves both
// merges and lines.
struct Heading {
    Board* Board::*neighbour;
    Check check;
};

constexpr std::array headings{
    Heading{&Board::top, Check::UP},
    Heading{&Board::bottom, Check::DOWN},
    Heading{&Board::left, Check::LEFT},
    Heading{&Board::right, Check::RIGHT},
    Heading{&Board::topLeft, Check::TopLeft},
    Heading{&Board::topRight, Check::TopRight},
    Heading{&Board::bottomLeft, Check::BottomLeft},
    Heading{&Board::bottomRight, Check::BottomRight},
};

constexpr int hintSound = 1;

}  // namespace

// A hint still waiting is cancelled here, while a running pulse sees the cleared flag at its next
// step and ends itself.
void GameManager::notifyBoardHasChanged() {
    checkedPossibleMove = false;
    hint_.cancel();
}

bool GameManager::isInPlay() const {
    return gameState == GameState::GameActive && !BoardUtils::wc->isGameOver;
}

void GameManager::detectPossibleMoves() {
    // resetBoard holds this flag while it recolours the board, and a search in between would judge
    // a half-changed board.
    if (isCheckingPossibleMoves) return;
    if (checkedPossibleMove) {
        // The last search found no move while the level was not in play. It is repeated now, and a
        // board still without a move is reshuffled.
        if (shuffleOwed_ && isInPlay()) searchForMove();
        return;
    }
    if (std::ranges::any_of(board, &Board::isBusy)) return;

    // After a line has been cleared the whole board is scanned once more, which is how cascades are found.
    if (!BoardRelay::CanCheckPossibleMatches) {
        for (Board& each : board) each.isActive = true;
        BoardRelay::CanCheckPossibleMatches = true;
        return;
    }

    // Set before the search, because the pulse goes on only while this flag holds.
    checkedPossibleMove = true;
    BoardRelay::onBoardStabilize();
    if (!BoardRelay::sweepUnderway) PlayerMadeAMoveCheck = false;
    searchForMove();
}

void GameManager::searchForMove() {
    endPulse();  // The board may have changed and come to rest between two of its steps.
    std::vector<Board*> suggestedBoards;
    for (Board& each : board)
        if (hasMove(each)) suggestedBoards.push_back(&each);

    shuffleOwed_ = suggestedBoards.empty() && !isInPlay();
    if (!suggestedBoards.empty()) {
        suggestedPieces = {randomOf(suggestedBoards)->piece()->thisPiece};
        // An older hint may still be waiting, and two of them would compete for pulse_.
        hint_.cancel();
        hint_ = start(suggestPiece());
        return;
    }
    log::debug("suggest it  {}", nameOf(gameState));
    if (!shuffleOwed_) start(resetBoard());
}

bool GameManager::hasMove(Board& cell) {
    // The test for a piece must come first, since the colour is read through it.
    return cell.isFilled() && cell.panel->isSwitchable() && checkNeighbourMatch(cell, cell.piece()->slotNum);
}

bool GameManager::checkNeighbourMatch(Board& temp, int type) {
    const auto merges = [&](const Heading& way) { return specialToPosition(temp.*way.neighbour, temp); };
    const auto makesLine = [&](const Heading& way) {
        const Board* next = temp.*way.neighbour;
        return next && checkThisPosition(next->arrayRef, type, way.check);
    };
    if (!temp.isFilled()) return false;
    // Plain pieces skip the merge test and special ones skip the line test; a piece that is
    // neither gets both.
    if (!temp.holds(pieceKind::plain) && std::ranges::any_of(headings, merges)) return true;
    return !temp.pd()->isSpecial && std::ranges::any_of(headings, makesLine);
}

bool GameManager::specialToPosition(Board* other, Board& origin) {
    if (!other || !other->isFilled() || other->isFalling || !other->panel->isSwitchable()) return false;
    return offerMerge(origin, *other, false);
}

Routine GameManager::suggestPiece() {
    co_await seconds(suggestionTimer);
    RPlayer::PlaySource5Clip(hintSound);
    if (gameState != GameState::GameActive) co_await nextFrame();

    for (const Ref<Object>& suggested : suggestedPieces) {
        if (!suggested || GameManager::helpIsShowing) continue;
        Object& look = *suggested;
        pulsed_ = look;
        const float pieceOriginalSize = look.localScale.x;
        // The pulse swings between 0.8 and 1.2 times the size found here, half a second each way,
        // so an earlier pulse must have been ended and its scale restored first.
        pulse_ = tween::value(look, pieceOriginalSize * 0.8f, pieceOriginalSize * 1.2f, 0.5f,
                              [this, &look](float scale) { suggestPieceScaler(scale, look); })
                     .linear()
                     .pingPong();
        announce(play::HintShown{});
    }
    after(2, &GameManager::makesleep);
}

void GameManager::makesleep() {
    announce(play::HintUnheeded{});
}

void GameManager::suggestPieceScaler(float val, Object& go) {
    if (checkedPossibleMove)
        go.setScale(val);
    else
        endPulse();
}

// Only the pulse is stopped: the piece may be falling by now.
void GameManager::endPulse() {
    if (!pulse_.running()) return;
    pulse_.cancel();
    // The pulse can stop at any size, so the padded scale is put back, provided that the piece
    // still exists.
    if (pulsed_) BoardUtils::autoScalePadded(*pulsed_);
}

void GameManager::callToNextInstruction() {
    announce(play::ReadyForInstruction{});
}

}  // namespace tarnwick
