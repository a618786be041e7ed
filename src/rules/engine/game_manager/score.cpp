/*
 * Turns a count into points, adds them to the score and the bar, then shows the stars whose marks
 * the bar has reached.
 */
#include <utility>

#include "rules/engine/board/board_relay.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"

namespace tarnwick {

void GameManager::increaseScore(int num, int /*x*/, int /*y*/) {
    constexpr int pointsPerUnit = 10;
    const int points = BoardRelay::onScoreIssue(num) * pointsPerUnit;
    score += points;
    bar::fill(points, KovoLevelParserXML::currentLevelVo.starsScoreNumber);

    const auto lights = [](bool& stillDark, float fill) {
        // The mark is tested first, so a star's flag is cleared only on the call that shows it.
        return bar::barDisplay >= fill && std::exchange(stillDark, false);
    };
    if (lights(starOne, bar::starFills[0])) bar::ShowOneStar();
    if (lights(starTwo, bar::starFills[1])) bar::ShowTwoStar();
    if (lights(starThree, bar::starFills[2])) bar::ShowThreeStar();
}

}  // namespace tarnwick
