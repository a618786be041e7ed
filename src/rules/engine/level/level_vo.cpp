/*
 * Restarts moves at 200 and zeroes score, time and blocker counts, while board size and collect
 * targets stay.
 */
#include "rules/engine/level/level_vo.h"

namespace tarnwick {

void LevelVO::resetGoals() {
    moves = 200;
    timebase = score = starsScoreNumber = showhelp = 0;
    treasuresCount = treasuresonStage = 0;
    rockCount = lockCount = FrozenCount = BearCount = ShaddedpanelCount = 0;
    isGlassToBreak = false;
}

}  // namespace tarnwick
