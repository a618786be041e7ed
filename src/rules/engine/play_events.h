#pragma once

#include "platform/scene/event.h"

namespace tarnwick {

class Board;

// What the board engine and the referee announce as it happens, for whatever shows it, sounds it, teaches it, counts
// it or stores it. Play knows none of them: each subscribes, for as long as it lives, to the happenings that it cares
// about.
//
//     played<play::MoveMade>().subscribe(*this, [this](const play::MoveMade&) { smileanim(); });
namespace play {
struct SwapTried {};    // A piece was dragged onto its neighbour.
struct MoveMade {};     // The player's swap made a line, and spent a move.
struct SwapRefused {};  // It made none, and has slid back.
struct ComboEnded {
    int combo = 0;
    bool praised = false;  // Long enough for words of praise.
};
struct BoardAtRest {};
struct HintShown {};     // A piece of a possible move pulses,
struct HintUnheeded {};  // and has for a while.
struct CreatureHit {
    float health = 0;  // What is left, per cent.
};
struct CreatureFreed {};
struct SpecialMade {
    const Board& cell;
};
struct BlockerBroken {
    int panelKind = 0;
};
struct Collected {
    int pieceKind = 0;  // A climber, a timer bomb or a treasure.
};
struct StarLit {};              // The score has lit another of the score bar's stars.
struct BonusSpecialMade {};     // The end bonus turned a move or some seconds into a special.
struct ReadyForInstruction {};  // The board has settled under a tutorial step.

// What the referee tells of the level, for the player's stored progress and the remote configuration.
struct LevelShown {};  // The level is on the screen, its board built, on its first frame.
struct LevelWon {
    int level = 0;  // As the level file numbers it: a challenge's is above the map's.
};
// The stars of the won level: told with the win, and again for each that the end bonus adds.
struct StarsWon {
    int level = 0;
    int stars = 1;
};
struct Continued {};        // A continue was paid for, and play goes on.
struct MergesCounted {};    // The merge goal's counter was shown with some collected,
struct ClimbersCounted {};  // and the climbers' likewise.
}  // namespace play

template <class Happening>
Event<const Happening&>& played() {
    static Event<const Happening&> event;
    return event;
}

template <class Happening>
void announce(const Happening& happening) {
    played<Happening>().raise(happening);
}

}  // namespace tarnwick
