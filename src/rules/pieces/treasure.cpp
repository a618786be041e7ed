/*
 * Ties treasures to the referee, which says whether one may spawn and holds the spawn count and
 * `treasureList`; destruction brings a sound, an effect and a `Collected` announcement.
 */
#include "rules/pieces/treasure.h"

#include "rules/engine/board_utils.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/piece_rules.h"

namespace tarnwick {

PieceDefinition* TreasurePiece::chanceToSpawnThis(Cell) {
    return BoardUtils::wc->canSpawnTreasure() ? this : nullptr;
}

int TreasurePiece::skinToUseDuringSpawn(Cell) {
    // The count rises before the remainder is taken, so three skins and a count of 0 give 1, 2, 0.
    // `skin` must not be empty.
    return ++BoardUtils::wc->treasuresSpawned % static_cast<int>(skin.size());
}

void TreasurePiece::onPieceCreated(GamePiece& gp) {
    enlist(BoardUtils::wc->treasureList, gp);
}

void TreasurePiece::onPieceDestroyed(GamePiece& gp) {
    gm().audioScript->treasureCollectedFx.play();
    showEffect(animType::TREASURECOLLECTED, gp.master->arrayRef);
    announce(play::Collected{pieceKind::treasure});
}

}  // namespace tarnwick
