/*
 * Collects treasures that have come to rest on pickup cells, and counts merges and climbers
 * against their goals. collectTreasure sets up the pickup cells once and then looks them over at a
 * fixed interval, while checkTreasures takes the same look on demand. A treasure found there
 * leaves treasureList, sends a copy to the goal icon, raises the count and is removed from the
 * board. The done flags go from false to true here and not back.
 */
#include <algorithm>

#include "platform/host/app.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_definition.h"
#include "rules/engine/play_events.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

// A cell whose panel has durability 7 can still be a pickup cell; one with 8 cannot.
constexpr int toughestPickupPanel = 7;

bool isHole(const Board& cell) {
    return dynamic_cast<const EmptyPanel*>(cell.panel->pnd) != nullptr;
}

// Climbs each column from row 0 past its holes: with holes in rows 0 and 1 the goal is row 2. In a
// column of holes the top row is returned, and TreasureZar2Board drops it.
std::vector<Cell> lowestCells(GameManager& gm) {
    std::vector<Cell> cells;
    for (int x = 0; x < gm.boardWidth; ++x) {
        int y = 0;
        while (y + 1 < gm.boardHeight && isHole(gm.cell(x, y))) ++y;
        cells.push_back({x, y});
    }
    return cells;
}

// Writes what is left of a counted goal, tells of it once some has been collected, and tells whether it is met.
template <class Counted>
bool refreshCounter(Label& counter, int wanted, int collected) {
    if (collected > 0) announce(Counted{});
    counter.text = std::to_string(std::max(0, wanted - collected));
    return collected >= wanted;
}

// The copy flies for 0.4 s, rests on the icon, and shrinks away between 0.55 and 0.65 s. As only
// the copy moves, the real piece can be removed meanwhile.
void flyTreasureHome(GameManager& gm, const Object& treasure, Vec3 scale, Vec3 goalIcon) {
    Object& copy = gm.nextFlightCopy();
    const auto* look = treasure.getInChildren<SpriteRenderer>();
    if (auto* copyLook = copy.getInChildren<SpriteRenderer>(); look && copyLook) copyLook->sprite = look->sprite;

    copy.name = "treasure";
    copy.localScale = scale;
    copy.setPosition({Vec2{treasure.position()}, flightDepth});
    tween::moveTo(copy, axes(Vec2{goalIcon}), 0.4f);
    tween::scaleTo(copy, {0, 0}, 0.1f).delay(0.55f);
}

}  // namespace

bool WinningConditions::canSpawnTreasure() const {
    const int onBoard = static_cast<int>(treasureList.size());
    // The test for a chance of zero or less must stay ahead of the division below. That division
    // is in whole numbers: a chance of 30 gives 100 / 30 = 3 as the upper bound.
    if (!isTreasureGame || chanceToSpawn <= 0) return false;
    if (treasuresCollected + onBoard >= numOfTreasures || onBoard >= maxOnScreen) return false;
    return randomInt(0, 100 / chanceToSpawn) == 0;
}

Routine WinningConditions::collectTreasure() {
    TreasureZar2Board();
    while (true) {
        collectLandedTreasures();
        co_await seconds(checkSpeed);
    }
}

void WinningConditions::TreasureZar2Board() {
    if (treasureGoal.empty()) treasureGoal = lowestCells(*gm);
    // Taking the minimum means that resize can shorten the list but not pad it with default cells.
    treasureGoal.resize(std::min<std::size_t>(treasureGoal.size(), gm->boardWidth));
    for (const Cell goal : treasureGoal) {
        const Board& cell = gm->cell(goal.x, goal.y);
        if (isHole(cell) || cell.panel->durability > toughestPickupPanel) continue;
        MyTreasurePanels.push_back(goal);
        if (!TreassurePickUp) continue;
        Object& marker = instantiate(TreassurePickUp, {}, TreasureArrowHolder.get());
        // In the units of the board, which a narrow screen shrinks, so that the arrow hangs as far below it on any.
        marker.localPosition = marker.parent()->toLocal(cell.position) + pickupMarkerOffset;
        fitIcon(marker, pickupMarkerSize);
    }
}

void WinningConditions::collectLandedTreasures() {
    for (const Cell goal : MyTreasurePanels) collectTreasureAt(goal);
    if (treasureText) treasureText->text = std::to_string(std::max(0, numOfTreasures - treasuresCollected));
}

void WinningConditions::collectTreasureAt(Cell goal) {
    const Board& cell = gm->cell(goal.x, goal.y);
    // This copy of the pointer keeps the piece alive through the steps below, after the list and
    // the cell have let go of it.
    const std::shared_ptr<GamePiece> treasure = cell.piece();
    // Erasing is both the test and the claim: a piece that is not listed gives 0 and is left
    // alone, so one listing cannot be counted twice. The falling and filled tests come first, so a
    // treasure still on its way stays listed for a later look.
    if (cell.isFalling || !cell.isFilled() || std::erase(treasureList, treasure) == 0) return;

    if (treasure->thisPiece && !TargetRef.empty())
        flyTreasureHome(*gm, *treasure->thisPiece, TargetRef.front()->localScale, treasurepos);
    ++treasuresCollected;
    treasure->pd->onPieceDestroyed(*treasure);
    treasure->removePiece();

    // What falls into the gap may still win the level, so no offer is made until it has.
    BoardRelay::isStabled = false;
    gm->notifyBoardHasChanged();
}

void WinningConditions::checkTreasures() {
    // A treasure brought home by the last move must count before that move is judged.
    if (isTreasureGame) collectLandedTreasures();
    btreasuresdone |= !isTreasureGame || treasuresCollected >= numOfTreasures;
}

void WinningConditions::collectMerge() {
    // Without a merge goal or a label the goal counts as met, and the label is tested before it is
    // dereferenced. As |= evaluates its right side each time, the counter goes on being refreshed
    // after the goal is met. Wanting 5 with 3 collected writes 2.
    mergegamedone |=
        !ismergeGame || !MergeText || refreshCounter<play::MergesCounted>(*MergeText, numOfmerges, MergesCollected);
}

void WinningConditions::collectChar() {
    CharGamedone |=
        !isCharGame || !CharText || refreshCounter<play::ClimbersCounted>(*CharText, numOfChar, charsCollected);
}

}  // namespace tarnwick
