/*
 * Gives the panel kinds their particular behaviour: hit sounds and effects, holes that pieces fall
 * through, and portals that carry pieces from an entrance to an exit. The portals are paired by
 * strength at game start, and until then an entrance lets nothing in. Asking a portal entrance
 * whether it allows gravity also moves a landed piece through it, so that question is not a mere
 * query.
 */
#include "rules/engine/board/panel_kinds.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board_state.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

void showEffect(const BoardPanel& bp, animType effect) {
    bp.master->gm->animScript->doAnim(effect, bp.master->arrayRef);
}

void showHit(const BoardPanel& bp, AudioPlayer::customAudio AudioPlayer::*sound, animType effect) {
    ((*bp.master->gm->audioScript).*sound).play();
    showEffect(bp, effect);
}

void sendThrough(Board& entrance, Board& exit) {
    // The exit takes the record before the entrance lets go of it, so it always has an owner.
    exit.setPiece(entrance.piece());
    entrance.setPiece(nullptr);
    exit.isFalling = false;
    GamePiece& piece = *exit.piece();
    if (!piece.thisPiece) return;
    // A fall or fade still running would go on moving the object after it is placed at the exit.
    tween::stop(*piece.thisPiece);
    piece.thisPiece->opacity = 1;
    piece.position = exit.position;
    piece.thisPiece->setPosition(exit.position);
    // The object now stands in another cell, and its tracker must name that one.
    piece.tracker()->arrayRef = exit.arrayRef;
}

}  // namespace

// The pieces already on their way through other holes are counted off, or the last to enter would be left hanging.
bool EmptyPanel::allowsGravity(BoardPanel& bp) {
    const BoardState& gm = *bp.master->gm;
    if (gm.newPieceMode == NewPieceMethod::Appear) return false;
    int wanted = 0;
    // The walk follows gravity until it finds a gap to spare. If the next cell is a hole with a
    // piece in it and the one after is an empty cell, the sum is -1 + 1 = 0 and nothing more may
    // enter; a second empty cell makes it 1.
    for (Cell at = stepFrom(bp.master->arrayRef, gm.currentGravity); wanted <= 0 && gm.board.contains(at);
         at = stepFrom(at, gm.currentGravity)) {
        const Board& beyond = gm.board[at];
        if (beyond.panel->pnd == this) {
            wanted -= beyond.isFilled();
            continue;
        }
        if (!beyond.panel->allowsGravity()) break;
        wanted += !beyond.isFilled();
        // Its own gap counts, but its piece cannot fall out, so gaps farther on are out of reach.
        if (!beyond.panel->isStealable()) break;
    }
    return wanted > 0;
}

void LockedPanel::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::lockedPanelHitFx, animType::LOCKHIT);
}

void RockPanel::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::rockPanelHitFx, animType::ROCKHIT);
}

void ShadedPanel::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::shadedPanelHitFx, animType::SHADEHIT);
}

void bearRescue::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::shadedPanelHitFx, animType::SHADEHIT);
}

void FrostPanel::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::icePanelHitFx, animType::ICEHIT);
}

void dummyFrostPanel::playAudioVisuals(BoardPanel& bp) {
    showHit(bp, &AudioPlayer::icePanelHitFx, animType::ICEHIT);
    // Holds only for the hit that breaks the panel, since gotHit has already lowered the
    // durability.
    if (bp.durability < 0) showEffect(bp, animType::FINDKEY);
}

bool aTemplate2::gotHit(BoardPanel& bp) {
    // The base takes off another, so each hit costs two: a durability of 3 goes to 1 and then to
    // -1, breaking on the second hit.
    --bp.durability;
    return PanelDefinition::gotHit(bp);
}

void PortalEnd::onPanelCreate(BoardPanel& bp) {
    if (!bp.backPanel) return;
    // Replaces the depth set by createBackPanel, which has already run when initPanels calls this
    // hook.
    bp.backPanel->localPosition.z = 0;
    bp.backPanel->localRotation.y = 180;
}

void PortalA::onGameStart(Board& board) {
    // A strength digit of 0 counts as 1, but only once that cell has been built.
    const auto pairOf = [](const Board& end) { return std::max(end.panel->durability, 0); };
    for (Board& other : board.gm->board) {
        // Portals belong together when their strengths agree. Digits of 0 and 1 arrive as -1 and
        // 0, and both count as 0.
        if (!dynamic_cast<PortalB*>(other.panel->pnd) || pairOf(other) != pairOf(board)) continue;
        // The two lists run in parallel: an entrance and its exit share an index. If several exits
        // match, exitOf gives the first.
        boardA.push_back(&board);
        boardB.push_back(&other);
    }
}

bool PortalA::allowsGravity(BoardPanel& bp) {
    Board& entrance = *bp.master;
    if (!exitOf(entrance) || feedsItself(entrance)) return false;
    Board& exit = *exitOf(entrance);
    BoardState& gm = *entrance.gm;
    const Cell beyond = getExitPath(exit);
    // An exit with no cell beyond it in the direction of gravity passes nothing on.
    if (!gm.board.contains(beyond)) return false;

    // A piece still falling into the entrance is left to land first, and an occupied exit keeps it
    // waiting.
    if (entrance.isFilled() && !exit.isFilled() && !entrance.isFalling) {
        sendThrough(entrance, exit);
        gm.dropPieces(beyond);
    }
    // Checked after the transfer, so a piece that still sits in the exit holds back the next one.
    return !exit.isFilled() && gm.countUnfilled(exit.arrayRef, true) > 0;
}

Board* PortalA::exitOf(const Board& entrance) const {
    const auto pair = std::ranges::find(boardA, &entrance);
    return pair == boardA.end() ? nullptr : boardB[pair - boardA.begin()];
}

// In such a ring no gap could ever be filled, and the pieces would chase it round for ever.
bool PortalA::feedsItself(const Board& entrance) const {
    const Grid<Board>& grid = entrance.gm->board;
    const Board* reached = &entrance;
    // The number of hops is limited because the path may run into a ring that does not include
    // this entrance, and would then never end.
    for (std::size_t hops = 0; hops < boardA.size() && exitOf(*reached); ++hops) {
        Cell at = getExitPath(*exitOf(*reached));
        while (grid.contains(at) && grid[at].panel->pnd != this) at = getExitPath(grid[at]);
        if (!grid.contains(at)) return false;
        reached = &grid[at];
        // With gravity downward, an entrance at (2, 0) whose exit is at (2, 5) is found again by
        // walking down from (2, 4), provided no other entrance lies between.
        if (reached == &entrance) return true;
    }
    return false;
}

Cell PortalA::getExitPath(const Board& board) {
    return stepFrom(board.arrayRef, board.gm->currentGravity);
}

}  // namespace tarnwick
