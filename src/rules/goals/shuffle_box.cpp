/*
 * Plays the shuffle box's animation by queueing its moves in one go, each with its own delay from
 * the start.
 */
#include "platform/tween/tween.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr Vec2 boxShown{18.1f, 2.2f};
constexpr Vec2 boxAway{25, -5.5f};
constexpr Vec2 lidOpen{-0.95f, 0.05f};
constexpr Vec2 lidShut{-0.09f, 0.7f};

void slide(Object& part, Vec2 to, float time, float delay) {
    tween::moveLocalTo(part, axes(to), time).delay(delay).linear();
}

}  // namespace

// The box comes in and opens, swallows the pieces, is shaken, lets them out again and leaves.
void WinningConditions::animateShuffleBox() {
    if (!shuffleBoxImg) return;
    Object& box = *shuffleBoxImg;
    Object& lid = *shuffleBoxTopImg;
    // Each piece adds 0.02 s: 40 pieces give 0.3 + 0.8 = 1.1 s, so the lid shuts at 1.5 s and the
    // box leaves at 4.1 s.
    const float filled = 0.3f + 0.02f * static_cast<float>(gm->noOfShufflePieces);

    // Moves still queued from an earlier shuffle would otherwise pull at the same parts.
    tween::stop(box);
    tween::stop(lid);
    slide(box, boxShown, 0.2f, 0);
    slide(lid, lidOpen, 0.1f, 0.23f);
    slide(lid, lidShut, 0.2f, filled + 0.4f);
    tween::shakeRotation(box, 50).delay(filled + 0.7f);
    slide(lid, lidOpen, 0.1f, filled + 1.6f);
    slide(lid, lidShut, 0.2f, filled + 2.7f);
    slide(box, boxAway, 0.2f, filled + 3);
}

}  // namespace tarnwick
