#include "rules/pieces/timer_bomb.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/piece_rules.h"

namespace tarnwick {
namespace {

constexpr int highestCount = 10;

// The bomb's tracker, which keeps its count.
PieceTracker& loadedTracker(const Board& board) {
    PieceTracker& tracker = *board.piece()->tracker();
    if (tracker.Counter < -2) tracker.Counter = BoardUtils::gm->BombTimer[board.arrayRef];
    return tracker;
}

void showCount(PieceTracker& tracker) {
    tracker.Counter = std::clamp(tracker.Counter, 0, highestCount);
    if (Label* dial = tracker.object().getInChildren<Label>()) dial->text = std::to_string(tracker.Counter);
}

}  // namespace

// The count belongs to the starting cell, so it is read before the bomb can fall out of it.
void TimerBombPiece::onGameStart(Board& board) {
    showCount(loadedTracker(board));
}

void TimerBombPiece::onPieceDestroyed(GamePiece&) {
    announce(play::Collected{pieceKind::timerBomb});
}

void TimerBombPiece::onBoardStabilize(Board& board) {
    PieceTracker& tracker = loadedTracker(board);
    const bool moveCounts =
        GameManager::PlayerMadeAMoveCheck && !SpecialFive::BoardShouldNotStable && !ExtraPack::SwitchingFree;
    if (tracker.isStabilized && moveCounts) --tracker.Counter;
    // The move's own merge may yet take the bomb. If it does not, the board comes to rest again afterwards.
    if (tracker.Counter <= 0 && !anyPieceIsRetiring()) checkTocallFail(board);

    showCount(tracker);
    tracker.isStabilized = true;
    ExtraPack::SwitchingFree = false;
}

void TimerBombPiece::checkTocallFail(Board& board) {
    LevelGoals& referee = *BoardUtils::wc;
    if (std::exchange(TimerStop, true) || referee.endHasBegun() || referee.goalsMetNow()) return;

    LevelGoals::levelForfeited = true;
    Object& bomb = *board.piece()->thisPiece;
    tween::scaleTo(bomb, axes(Vec2(bomb.localScale) * 2.f));
    start(referee.gameOver(true, 0));
}

}  // namespace tarnwick
