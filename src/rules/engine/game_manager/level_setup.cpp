/*
 * Turns the chosen opening and the parsed level into the values that the board and the referee
 * work with. PreGameBoosters runs first and writes boosters into elementsAndGlass; setAllXMLValues
 * then hands those arrays to the layout and switches on the goals the level asks for. The two also
 * meet in showhelp, which a placed booster sets to zero and which decides whether scripted colours
 * are used.
 */
#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_layout.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {
namespace {

// The first free position from a random start that keeps clear of the top and bottom rows. A board too small for
// that offers any free position.
std::optional<int> placeForBooster(const BoardColumns& level) {
    constexpr int skippedFirst = 10;
    constexpr int skippedLast = 8;
    constexpr int tries = 100;

    const int cells = static_cast<int>(level.panels.size());
    std::vector<int> vacant;
    for (int position = 0; position < cells; ++position)
        if (level.panels[position] == panelKind::basic && level.pieces[position] == 0) vacant.push_back(position);
    if (vacant.empty()) return std::nullopt;
    // With 18 cells or fewer the range for the random start below would be empty.
    if (cells <= skippedFirst + skippedLast) return randomOf(vacant);

    for (int attempt = 0; attempt <= tries; ++attempt) {
        // On a board of 81 cells the start lies between 10 and 72.
        const int randompiece = randomInt(skippedFirst, cells - skippedLast);
        // The vacant positions were gathered in ascending order, which the binary search relies
        // on. A start beyond the last of them finds nothing and is drawn again.
        const auto found = std::ranges::lower_bound(vacant, randompiece);
        if (found != vacant.end()) return *found;
    }
    return std::nullopt;
}

}  // namespace

void GameManager::PreGameBoosters() {
    elementsAndGlass = opening.board;
    for (const LevelOpening::Booster& booster : opening.boosters) {
        const std::optional<int> position = placeForBooster(*elementsAndGlass);
        // A booster that finds no place is skipped before spend, so the player keeps it.
        if (!position) continue;
        elementsAndGlass->pieces[*position] = booster.piece;
        booster.spend();
        if (booster.logLine) log::debug("{}{}", booster.logLine, *position);
        // The scripted moves would no longer fit the board.
        KovoLevelParserXML::currentLevelVo.showhelp = 0;
    }
}

void GameManager::setAllXMLValues() {
    const LevelVO& level = KovoLevelParserXML::currentLevelVo;
    NumOfActiveType = level.activeCandyNums;
    boardWidth = level.bwidth;
    boardHeight = level.bheight;

    BoardLayout& layout = *object().get<BoardLayout>();
    layout.panelArray = elementsAndGlass->panels;
    layout.pStrength = elementsAndGlass->strengths;
    layout.pieceArray = elementsAndGlass->pieces;
    if (level.showhelp > 0) layout.colorArray = elementsAndGlass->colours;
    // Without scripted colours the array may be empty, so it is brought to one entry for each
    // panel.
    layout.colorArray.resize(layout.panelArray.size());

    const auto setGoal = [](bool& isSet, auto& target, int wanted) {
        // A wanted value of zero turns the goal off and leaves its target as it was.
        isSet = wanted > 0;
        if (isSet) target = wanted;
    };
    LevelGoals& referee = *object().get<LevelGoals>();
    referee.allowedMoves = level.moves;
    setGoal(referee.isScoreGame, referee.scoreToReach, level.score);
    setGoal(referee.isTimerGame, referee.TimeGiven, level.timebase);
    setGoal(referee.isTreasureGame, referee.numOfTreasures, level.treasuresCount);
    if (referee.isTreasureGame) referee.maxOnScreen = level.treasuresonStage;
    setGoal(referee.isCharGame, referee.numOfChar, level.CharCount);
    setGoal(referee.ismergeGame, referee.numOfmerges, level.mergeCount);
    if (level.isGlassToBreak) {
        referee.isClearShadedGame = true;
        log::debug("Target::: Break all Glasses to Complete level");
    }
    referee.isGetTypesGame = !level.collectTargets.empty();
    // pushToAry reads NumOfActiveType, so that must have been set above.
    if (referee.isGetTypesGame) referee.numToGet = pushToAry(level.collectTargets);
}

ArmedPowers& GameManager::armedPowers() const {
    // Without powers, callers share this one object, so a change made through the reference stays
    // for later calls.
    static ArmedPowers none;
    return opening.powers ? *opening.powers : none;
}

}  // namespace tarnwick
