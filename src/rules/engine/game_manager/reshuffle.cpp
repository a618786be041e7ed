#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {
namespace {

constexpr float shortestLockOut = 3.1f;

bool isShuffled(const Board& cell) {
    constexpr std::array keptTags{pieceTag::mergeFirstStage, pieceTag::mergeSecondStage, pieceTag::climber,
                                  pieceTag::timerBomb};
    return cell.holds(pieceKind::plain) &&
           std::ranges::none_of(keptTags, [&cell](const char* tag) { return cell.piece()->hasTag(tag); });
}

}  // namespace

// Whether any colouring of the shuffled pieces has a move. If one has, so has the one that gives them all its colour.
bool GameManager::aReshuffleCanHelp() {
    std::vector<std::pair<GamePiece*, int>> dealt;
    for (const Board& each : board)
        if (isShuffled(each) && each.panel->isFillable()) dealt.emplace_back(each.piece().get(), each.piece()->slotNum);

    bool found = false;
    for (int colour = 0; colour < NumOfActiveType && !found; ++colour) {
        for (const auto& [piece, own] : dealt) piece->slotNum = colour;
        found = std::ranges::any_of(board, [this](Board& each) { return hasMove(each); });
    }
    for (const auto& [piece, own] : dealt) piece->slotNum = own;
    return found;
}

// The new colours are not tested: lines among them fall as cascades, and a board still without a move comes back here.
Routine GameManager::resetBoard() {
    // Rather than go round for ever, the level is lost. The one try that is made leaves the referee time to see a win.
    if (std::exchange(scoreAtLastShuffle_, score) == score && !aReshuffleCanHelp()) {
        if (BoardUtils::wc->endHasBegun()) co_return;
        LevelGoals::levelForfeited = true;
        start(BoardUtils::wc->gameOver(true, 0));
        co_return;
    }

    Board::IsShuffling = true;
    isCheckingPossibleMoves = true;
    BoardRelay::onNoMoreMoves();
    log::debug("suggest before {}", noMoreMoveResetTime);
    co_await seconds(noMoreMoveResetTime);

    log::debug("going to modify ");
    notifyBoardHasChanged();
    noOfShufflePieces = static_cast<int>(std::ranges::count_if(board, isShuffled));
    BoardUtils::wc->animateShuffleBox();
    co_await seconds(0.3f);

    animScript->doAnim(animType::NOMOREMOVES, {0, 0});
    for (Board& each : board) {
        if (!isShuffled(each)) continue;
        co_await seconds(Board::shuffleStagger);
        if (isShuffled(each)) each.reset(*pieceTypes[pieceKind::plain], ranType());
    }

    // On a large board the last piece is not home in the usual time, and play must not go on without it.
    start(makeShuffleFalse(
        std::max(shortestLockOut, Board::shuffleTimeAway(noOfShufflePieces) + Board::shuffleFlightTime)));
    const Ref<Object> spinner = animScript->ShuffleRotator;
    if (spinner) spinner->setActive(true);
    log::debug("On Board reset..");
    BoardRelay::onComboEnd();
    BoardRelay::onBoardReset();
    isCheckingPossibleMoves = false;
    co_await seconds(1.5f);
    if (spinner) spinner->setActive(false);
}

}  // namespace tarnwick
