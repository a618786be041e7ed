/*
 * Turns the moves or seconds left at the end of a level into special pieces and sets them off.
 * payOutLeftovers takes turns between converting a batch of plain pieces and popping the specials,
 * until nothing is left to convert. popASpecialPiece deals with one piece per call, so its callers
 * loop over it at the pace of gameUpdateSpeed. The last cell hit is remembered between calls,
 * which is how a colour ball that lingers is recognised.
 */
#include <array>

#include "platform/random.h"
#include "platform/tween/tween.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_definition.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr int conversionsPerBatch = 5;
constexpr int colourBallPatience = 50;
constexpr std::array bonusKinds{pieceKind::horizontal, pieceKind::vertical, pieceKind::bomb};

}  // namespace

// The flag is polled, so a caller may go on up to half a second after the search is done.
Routine WinningConditions::waitForSearchedBoard() {
    while (!gm->checkedPossibleMove) co_await seconds(0.5f);
}

bool WinningConditions::hasLeftovers() const {
    return isTimerGame ? remainingTime >= 1 : movesLeft() > 0;
}

// Leftovers become specials a batch at a time; each batch is set off, and its cascades settle, before the next.
Routine WinningConditions::payOutLeftovers() {
    co_await waitForSearchedBoard();
    if (!isTimerGame && !isMaxMovesGame) co_return;
    // The remaining time is copied once, and from here on convertTime counts the copy down instead
    // of the clock.
    remainingTime = timeLeft();

    while (true) {
        while (!boardAtRest()) {
            if (!hasLeftovers()) co_return;
            co_await seconds(0.25f);
        }
        // Specials already on the board go first. If a special costs one move, 7 moves make a
        // batch of 5, which is set off, and then 2 more; the next conversion is refused and the
        // payout ends with those two left for setOffSpecialsAsBoardSettles.
        if (!hasRemainingSpecials()) {
            for (int converted = 0; converted < conversionsPerBatch; ++converted) {
                if (!(isTimerGame ? convertTime() : convertMoves())) co_return;
                announce(play::BonusSpecialMade{});
                co_await seconds(0.5f);
            }
        }
        co_await setOffAllSpecials();
    }
}

// Pops one special after another without waiting for their cascades. Clearing isStabled is what
// makes the loop in payOutLeftovers wait for them afterwards.
Routine WinningConditions::setOffAllSpecials() {
    while (hasRemainingSpecials()) {
        BoardRelay::isStabled = false;
        // Even a call that only waits on a colour ball must lead to another rest.
        gm->notifyBoardHasChanged();
        popASpecialPiece();
        co_await seconds(gm->gameUpdateSpeed);
    }
}

// The last cascade may leave a new special, so the board is looked over only once it has settled.
Routine WinningConditions::setOffSpecialsAsBoardSettles() {
    co_await waitForSearchedBoard();
    while (hasRemainingSpecials()) {
        popASpecialPiece();
        co_await seconds(gm->gameUpdateSpeed);
        co_await waitForSearchedBoard();
    }
}

// False stops the payout. It is returned when nothing is left, and also without a time label, in
// which case one special has still been started.
bool WinningConditions::convertTime() {
    if (!hasLeftovers()) return false;
    start(randomSpecialABoard());
    remainingTime -= secondsPerSpecial;
    showTime(remainingTime);
    return static_cast<bool>(timeText);
}

bool WinningConditions::convertMoves() {
    if (!hasLeftovers()) return false;
    start(randomSpecialABoard());
    // The cost comes off the allowance and not off the moves made: with 20 allowed and 13 made, 7
    // are left, and a cost of 1 leaves 6.
    allowedMoves -= movesPerSpecial;
    showMovesLeft();
    return static_cast<bool>(movesText);
}

Routine WinningConditions::randomSpecialABoard() {
    constexpr float flightTime = 0.2f;
    Board* const cell = getRandomBoard();
    // With no plain piece left nothing is made, but the caller takes the cost all the same, so the
    // payout still runs out.
    if (!cell) co_return;

    gm->audioScript->convertingSpecialFx.play(0.3f);
    gm->animScript->doAnim(animType::CONVERTSPEC, cell->arrayRef.x, cell->arrayRef.y, -1);
    if (const Ref<Object> counter = isTimerGame ? timeLabel : movesLabel2; counter && splPieceConvertObj) {
        Object& spark = instantiate(splPieceConvertObj, Vec3{Vec2{counter->position()}, flightDepth});
        tween::moveTo(spark, axes(Vec2{cell->position}), flightTime);
        spark.destroyAfter(flightTime);
    }
    co_await seconds(flightTime);

    // The cell was chosen before the flight, and the board may have changed since. A piece that is
    // gone or no longer plain is left as it is.
    if (!cell->holds(pieceKind::plain)) co_return;
    cell->convertToSpecialNoDestroy(*gm->pieceTypes[randomOf(bonusKinds)], cell->piece()->slotNum);
}

Board* WinningConditions::getRandomBoard() const {
    std::vector<Board*> candidates;
    for (Board& cell : gm->board)
        if (cell.holds(pieceKind::plain)) candidates.push_back(&cell);
    return candidates.empty() ? nullptr : randomOf(candidates);
}

// Searches in board order, so the same special comes up again until it is gone. Indestructible
// pieces are passed over, as they would otherwise hold up those behind them.
Board* WinningConditions::firstSpecial() const {
    for (Board& cell : gm->board)
        if (cell.isFilled() && !cell.holds(pieceKind::plain) && cell.pd()->isDestructible) return &cell;
    return nullptr;
}

void WinningConditions::popASpecialPiece() {
    Board* const cell = firstSpecial();
    if (!cell) return;
    const auto [x, y] = cell->arrayRef;

    // A colour ball stays on the board for a while after it has been set off.
    if (x == prevX && y == prevY && cell->holds(pieceKind::colourBall)) {
        // Repeated calls on the same ball only count. The 50th sets prevY to -1, which matches no
        // row, so the next call forces the ball again.
        if (++PCountt == colourBallPatience) {
            prevY = -1;
            PCountt = 0;
        }
        return;
    }
    cell->forceDestroyBox();
    gm->notifyBoardHasChanged();
    prevX = x;
    prevY = y;
}

}  // namespace tarnwick
