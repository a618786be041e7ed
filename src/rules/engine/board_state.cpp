/*
 * Places cells round the engine's object, with the middle of the grid at its origin, and draws
 * random colours.
 */
#include "rules/engine/board_state.h"

#include <algorithm>

#include "platform/random.h"

namespace tarnwick {

Vec3 BoardState::localPositionOf(Cell arrayRef) const {
    // Of 4 columns, the first lies at -1.5 and the last at 1.5, before scaling.
    Vec3 place{arrayRef.x - boardWidth / 2.f + 0.5f, arrayRef.y - boardHeight / 2.f + 0.5f, 0};
    if (boardType == BoardType::Hexagon) {
        place.x *= hexagonColumnPitch;
        place.y += arrayRef.x % 2 == 0 ? 0.25f : -0.25f;
    }
    return place * size;
}

int BoardState::ranType() const {
    return randomInt(0, std::min(NumOfActiveType, static_cast<int>(pieceTypes[pieceKind::plain]->skin.size())));
}

}  // namespace tarnwick
