/*
 * Links board cells to the pointer and tells when the level can take a swap. Cells are turned into
 * screen points and handed to the driver as touches or drags, so a move goes the way a player's
 * would. These return at once; untilRest waits on boardAcceptsSwap, which looks at the engine, the
 * referee and the cells.
 */
#include "driver/board_control.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/panel_tracker.h"
#include "rules/engine/piece_tracker.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/colour_ball.h"

namespace tarnwick {
namespace {

template <class Kind>
int positionIn(const std::vector<Kind*>& table, const Kind* kind) {
    // A kind that is not in the table gives the table's size, not an error.
    return static_cast<int>(std::ranges::find(table, kind) - table.begin());
}

bool isSettled(const Board& cell) {
    return !cell.isBusy() && !cell.justCreated() && !(cell.isFilled() && cell.piece()->markedForDestroy);
}

// No tint or page lies over the piece.
bool takesTouch(const Board& cell) {
    if (!cell.canBeSwapped()) return false;
    // Asks the input system what a touch at the cell's place would hit, and accepts only a piece.
    const Object* touched = input::objectAt(Camera::main()->worldToScreen(cell.position));
    return touched && touched->get<PieceTracker>();
}

Vec2 pointOn(Driver& driver, Cell cell) {
    const GameManager& gm = levelEngine();
    if (!gm.board.contains(cell)) throw DriverError(fmt::format("({}, {}) is not on the board", cell.x, cell.y));
    return driver.onScreen(gm.getBoardPosition(cell));
}

}  // namespace

GameManager& levelEngine() {
    if (!GameManager::mee) throw DriverError("no level is up");
    return *GameManager::mee;
}

std::optional<int> pieceKindAt(const Board& cell) {
    if (!cell.isFilled()) return std::nullopt;
    return positionIn(cell.gm->pieceTypes, cell.pd());
}

int panelKindAt(const Board& cell) {
    return positionIn(cell.gm->panelTypes, cell.panel->pnd);
}

bool isPartOfCell(const Object& object) {
    // A piece is known by its own tracker, a panel by the tracker on its parent.
    return object.get<PieceTracker>() || (object.parent() && object.parent()->get<PanelTracker>());
}

bool boardAcceptsSwap() {
    // Tested before anything else, so that this can be polled in scenes without a level, where
    // levelEngine would throw.
    const GameManager* gm = GameManager::mee.get();
    if (!gm || !gm->checkedPossibleMove || !gm->canMove || !BoardRelay::isStabled) return false;
    if (GameManager::gamePaused || Board::IsShuffling || SpecialFive::BoardShouldNotStable) return false;
    const WinningConditions& referee = *WinningConditions::obj;
    // Play resumes while the target popup is still sliding away over some of the cells.
    if (referee.HintTargetHolder && referee.HintTargetHolder->isShown()) return false;
    // Every cell must be settled, but one that takes a touch is enough, since some may hold
    // nothing that can be swapped.
    return !referee.isGameOver && !referee.endHasBegun() && referee.CanMakeMove() &&
           std::ranges::all_of(gm->board, isSettled) && std::ranges::any_of(gm->board, takesTouch);
}

void untilRest(Driver& driver) {
    driver.until(boardAcceptsSwap, "the board to come to rest");
}

void tapCell(Driver& driver, Cell cell) {
    driver.touch(pointOn(driver, cell));
}

void swapCells(Driver& driver, Cell from, Cell to) {
    driver.drag(pointOn(driver, from), pointOn(driver, to));
}

}  // namespace tarnwick
