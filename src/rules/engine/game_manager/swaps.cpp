#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

BoardDirection directionOf(Check check) {
    using enum BoardDirection;
    constexpr std::array directions{Top, Bottom, Left, Right, TopRight, TopLeft, BottomLeft, BottomRight};
    return directions[static_cast<std::size_t>(check)];
}

// Exchanges the records, and keeps gravity, the scan and other swaps away from both cells.
void exchangePieces(Board& a, Board& b) {
    const std::shared_ptr<GamePiece> first = a.piece();
    a.setPiece(b.piece());
    b.setPiece(first);
    for (Board* cell : {&a, &b}) {
        cell->isFalling = true;
        if (PieceTracker* tracker = cell->isFilled() ? cell->piece()->tracker() : nullptr)
            tracker->arrayRef = cell->arrayRef;
    }
}

void slidePast(Board& a, Board& b, float time) {
    exchangePieces(a, b);
    a.applyTweening(time);
    b.applyTweening(time);
}

void endSlide(Board& a, Board& b) {
    a.isFalling = b.isFalling = false;
    a.isActive = b.isActive = true;
}

}  // namespace

// The engine watches for the release itself, because the touched piece may be gone by then.
void GameManager::onUpdate() {
    if (!input::pointer().released) return;
    PieceTracker::isBeingDragged = false;
    if (selecetedcandyobj) selecetedcandyobj->setActive(false);
}

bool GameManager::draggedFromHere(Cell pos, Cell partner) {
    if (!canMove || (moveOnlyAfterSettle && !checkedPossibleMove) || !board.contains(partner)) return false;
    if (!PieceTracker::ZarekCharswitch && lastMoveIsSpokenFor()) return false;
    Board& from = board[pos];
    Board& to = board[partner];
    if (!from.canBeSwapped() || !to.canBeSwapped()) return false;

    if (offerMerge(from, to, true)) {
        log::debug("swiching 2");
        if (PieceTracker::ZarekCharswitch) {
            climberMoved();
        } else {
            ++moves;
            playerMadeAMove();
        }
    } else {
        start(switchPositions(from, to, PieceTracker::ZarekCharswitch));
    }
    return true;
}

// A swap is counted only when its slide ends, and until then it holds one of the moves that are left.
bool GameManager::lastMoveIsSpokenFor() const {
    const LevelGoals& referee = *BoardUtils::wc;
    return swapsSliding_ > 0 && !referee.isTimerGame && swapsSliding_ >= referee.movesLeft();
}

bool GameManager::offerMerge(Board& origin, Board& partner, bool execute) {
    const Cell a = origin.arrayRef;
    const Cell b = partner.arrayRef;
    GamePiece& dragged = *origin.piece();
    GamePiece& other = *partner.piece();
    return dragged.pd->powerMatched(a, b, execute, *dragged.pd, *other.pd) ||
           other.pd->powerMatched(a, b, execute, *other.pd, *dragged.pd) ||
           dragged.pd->powerMatched(a, b, execute, dragged, other) ||
           other.pd->powerMatched(a, b, execute, other, dragged);
}

Routine GameManager::switchPositions(Board& from, Board& to, bool byClimber) {
    audioScript->switchDropSoundFx.play();
    slidePast(from, to, gemSwitchSpeed);
    const std::array swapped{from.piece(), to.piece()};
    if (!byClimber) ++swapsSliding_;
    co_await seconds(gemSwitchSpeed);
    if (!byClimber) --swapsSliding_;

    const bool madeLine = liesOnLine(from) || liesOnLine(to);
    // A cascade may have taken one of the two on the way, and then there is nothing to swap back.
    const bool intact = from.piece() == swapped[0] && to.piece() == swapped[1] && from.isFilled() && to.isFilled();
    if (madeLine || byClimber || armedPowers().swapsFreely()) {
        keepSwap(from, to, madeLine, byClimber);
    } else if (intact) {
        co_await revertMove(from, to);
    } else {
        endSlide(from, to);
    }
}

// Only the player's own swaps are moves: a climber's step spends none, counts no timer bomb down and, line or not,
// gives the climbers no further step.
void GameManager::keepSwap(Board& from, Board& to, bool madeLine, bool byClimber) {
    endSlide(from, to);
    BoardRelay::climbersDue = madeLine && !byClimber;
    if (byClimber) {
        climberMoved();
        return;
    }
    if (madeLine) {
        log::debug("switch pices 1{}", armedPowers().swapsFreely());
        ++moves;
        announce(play::MoveMade{});
    }
    playerMadeAMove();

    if (!armedPowers().swapsFreely()) return;
    if (!madeLine) animScript->start(animScript->HandAnimSwitchFree(from.position, to.position));
    armedPowers().freeSwapSpent();
}

// A swap that made no line slides back; the board takes no other drag meanwhile.
Routine GameManager::revertMove(Board& from, Board& to) {
    audioScript->badMoveSoundFx.play();
    canMove = false;
    slidePast(from, to, gemSwitchSpeed);
    co_await seconds(gemSwitchSpeed);
    endSlide(from, to);
    if (gameState == GameState::GameActive && !BoardUtils::wc->endHasBegun()) canMove = true;
    announce(play::SwapRefused{});
}

// A special has a colour too, but no scan would ever claim a line through it.
bool GameManager::liesOnLine(const Board& place) const {
    if (!place.isFilled() || place.pd()->isSpecial) return false;
    const int colour = place.piece()->slotNum;
    return std::ranges::any_of(axesOf(boardType), [&](const Axis& axis) {
        return place.runLength(axis[0], colour) + place.runLength(axis[1], colour) >= 2;
    });
}

bool GameManager::checkThisPosition(Cell at, int mType, Check dir) const {
    if (!board.contains(at) || !board[at].isFilled() || !board[at].panel->isSwitchable()) return false;
    const BoardDirection ahead = directionOf(dir);
    return std::ranges::any_of(axesOf(boardType), [&](const Axis& axis) {
        // The side that the piece comes from does not count.
        if (axis[0] == ahead || axis[1] == ahead) return board[at].runLength(ahead, mType) >= 2;
        return board[at].runLength(axis[0], mType) + board[at].runLength(axis[1], mType) >= 2;
    });
}

// The board has changed and is to be looked over again, but no move was made.
void GameManager::climberMoved() {
    BoardRelay::isStabled = false;
    notifyBoardHasChanged();
}

void GameManager::playerMadeAMove() {
    BoardRelay::isStabled = false;
    PlayerMadeAMoveCheck = true;
    if (movingResetsCombo) BoardRelay::onComboEnd();
    BoardRelay::onPlayerMove();
    notifyBoardHasChanged();
}

Routine GameManager::mergePiecesRoutine(Cell arrayRef1, Cell arrayRef2, bool both) {
    Board& first = board[arrayRef1];
    Board& second = board[arrayRef2];
    exchangePieces(first, second);
    if (both) first.applyTweening(gemSwitchSpeed);
    second.applyTweening(gemSwitchSpeed);
    co_await seconds(gemSwitchSpeed);
    first.isFalling = second.isFalling = false;
}

}  // namespace tarnwick
