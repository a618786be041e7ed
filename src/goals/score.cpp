/*
 * Turns an issue into points, ten to the unit, adds them to the score and the bar, and lights the
 * stars reached.
 */
#include <array>

#include "engine/board_relay.h"
#include "engine/game_manager.h"
#include "engine/level/level_parser.h"
#include "goals/bar.h"

namespace tarnwick {

void GameManager::increaseScore(int num, int /*x*/, int /*y*/) {
    constexpr int pointsPerUnit = 10;
    const int points = BoardRelay::onScoreIssue(num) * pointsPerUnit;
    score += points;
    bar::fill(points, KovoLevelParserXML::currentLevelVo.starsScoreNumber);

    // True means not yet lit. The exchange clears it, so later calls pass that star over.
    const std::array stillDark{&starOne, &starTwo, &starThree};
    for (int star = 0; star < std::ssize(stillDark); ++star)
        if (bar::barDisplay >= bar::starFills[star] && std::exchange(*stillDark[star], false)) bar::lightStar(star);
}

}  // namespace tarnwick
