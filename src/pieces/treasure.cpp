#include "pieces/treasure.h"

#include "engine/board_utils.h"
#include "engine/game_manager.h"
#include "engine/play_events.h"
#include "engine/sound/audio_player.h"
#include "goals/winning_conditions.h"
#include "pieces/piece_rules.h"

namespace tarnwick {

PieceDefinition* TreasurePiece::chanceToSpawnThis(Cell) {
    return BoardUtils::wc->canSpawnTreasure() ? this : nullptr;
}

int TreasurePiece::skinToUseDuringSpawn(Cell) {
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
