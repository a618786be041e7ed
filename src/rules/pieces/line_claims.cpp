/*
 * Turns a claimed match into its result at the root cell. matchConditions asks the kind whether it
 * claims the runs, then destroys a character, advances a merge object or hands over to takeRoot. A
 * normal piece just destroys the root; a gathering one slides the line's pictures to the root and
 * converts the piece there. Steps that take time run as started routines, so a conversion may
 * still be pending when matchConditions returns.
 */
#include "rules/pieces/line_claims.h"

#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/arc_flight.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/pieces/piece_rules.h"

namespace tarnwick {
namespace {

// Used for both the slide and the wait before the conversion, so that the special appears as the
// pictures arrive.
constexpr float gatherTime = 0.25f;

}  // namespace

bool isGoalPiece(const PieceDefinition* kind) {
    return isA<GoalPiece>(kind);
}

bool isCharacter(const PieceDefinition* kind) {
    return isA<CharacterPiece>(kind);
}

// False means the kind does not claim these runs. Once they are claimed the answer is true, even
// if the work inside failed, and the failure is only logged.
bool LineClaimingPiece::matchConditions(Cell root, Runs& runs) {
    if (!claims(runs)) return false;
    Board& cell = gm().iBoard(root);

    // An error here must not take the match scan down with it.
    bool dealtWith = false;
    World::current().guarded(&object(), [&] {
        if (isCharacter(cell.pd()))
            cell.destroyBox();
        else if (!advanceMergeObject(cell))
            takeRoot(cell, runs);
        dealtWith = true;
    });
    if (!dealtWith) log::debug("exceptions..");
    return true;
}

// True means the match was spent on a merge object, so takeRoot is skipped. An object in the first
// stage needs two matches: one raises it to the second stage, the next collects it.
bool LineClaimingPiece::advanceMergeObject(Board& root) {
    GamePiece& piece = *root.piece();
    if (!BoardUtils::wc->ismergeGame) return false;

    if (piece.hasTag(pieceTag::mergeFirstStage)) {
        piece.resetMe(*gm().pieceTypes[pieceKind::plain], colourSlot::mergeSecondStage);
        onMergeObjectUpgraded(root);
        // Returning here keeps the piece, whose stage has just changed, from being tested for the
        // second stage in the same match.
        return true;
    }
    if (piece.hasTag(pieceTag::mergeSecondStage)) {
        piece.resetMe(*gm().pieceTypes[pieceKind::plain], colourSlot::mergeCollected);
        collectMergeObject(root);
        return true;
    }
    return false;
}

void LineClaimingPiece::collectMergeObject(Board& root) {
    // Started before the icon is looked up, so the object counts even when there is no icon to fly
    // to.
    start(ZarMerge());
    if (Object* icon = findObject("mergeZarek")) {
        const Object& shown = *root.piece()->thisPiece;
        Object& copy = gm().nextFlightCopy();
        copy.get<SpriteRenderer>()->sprite = shown.get<SpriteRenderer>()->sprite;
        copy.localScale = shown.localScale;
        copy.setPosition(shown.position());
        PerabolicPath::FollowTarget(copy, MovePath::Perabolic, icon->position());
    }
    // Comes last, because the copy takes its sprite, scale and position from the piece that goes
    // here.
    root.forceDestroyBox();
}

// The object counts while its copy is on the way to the goal panel.
Routine LineClaimingPiece::ZarMerge() {
    co_await seconds(0.5f);
    // Raised first, so that collectMerge runs with the new total.
    ++BoardUtils::wc->MergesCollected;
    BoardUtils::wc->collectMerge();
}

void NormalPiece::takeRoot(Board& root, Runs&) {
    root.destroyBox();
}

void NormalPiece::onMergeObjectUpgraded(Board& root) {
    gm().MakeitActive(root.arrayRef);
}

void GatheringPiece::takeRoot(Board& root, Runs& runs) {
    // Outside active play nothing slides, and the conversion gets a delay of 0.
    const bool playing = gm().gameState == GameState::GameActive;
    if (playing)
        for (const std::vector<Board*>* line : runs.all())
            if (gathers(*line, runs)) moveToRootPos(root, *line);
    start(convertAfter(root.piece(), playing ? gatherTime : 0));
}

// Only the pictures move. The pieces stay in their cells until the engine clears them.
void GatheringPiece::moveToRootPos(const Board& root, const std::vector<Board*>& line) {
    const Vec3 target = root.piece()->thisPiece->localPosition;
    for (const Board* cell : line) {
        // Empty cells have no picture to move, and specials and pieces in locked panels stay where
        // they are.
        if (!cell->isFilled() || cell->pd()->isSpecial || dynamic_cast<LockedPanel*>(cell->panel->pnd)) continue;
        tween::moveLocalTo(*cell->piece()->thisPiece, axes(target), gatherTime).linear();
    }
}

// It follows the piece and not the cell, into which a treasure or a character may have dropped meanwhile.
Routine GatheringPiece::convertAfter(std::shared_ptr<GamePiece> piece, float delay) {
    co_await seconds(delay);
    // A piece destroyed during the wait leaves no special behind, and a goal piece is never
    // converted.
    if (!isOnBoard(*piece) || isGoalPiece(piece->pd)) co_return;

    // The cell is read after the wait, so the special forms wherever the piece is now.
    Board& root = *piece->master;
    convert(root);
    gm().lockJustCreated(root.arrayRef, newSpecialLock);
}

void GatheringPiece::convert(Board& root) {
    // The default conversion; a kind that needs other arguments overrides it, as SpecialFive does.
    root.convertToSpecial(*this);
}

}  // namespace tarnwick
