/*
 * Places the player's chosen boosters on the prepared board, then hands that board and the level's
 * goals to the engine. PreGameBoosters has to run before setAllXMLValues: it changes the pieces in
 * elementsAndGlass and can zero showhelp, and setAllXMLValues reads both. The board travels on
 * into BoardLayout, the goals into WinningConditions.
 */
#include <algorithm>
#include <array>

#include "engine/game_manager.h"
#include "engine/level/board_layout.h"
#include "engine/level/level_parser.h"
#include "engine/panels/panel_definition.h"
#include "goals/winning_conditions.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/store_manager.h"
#include "progression/target_board.h"

namespace tarnwick {
namespace {

struct Booster {
    int piece;
    int (*chosen)();
    void (*spend)();
    // A booster without text is placed silently; the others log the text followed by the position.
    const char* logLine = nullptr;
};

constexpr std::array boosters{
    Booster{pieceKind::colourBall, StoreManager::GET_BOOSTER1_SELECTED, StoreManager::DEDUCT_A_BOOSTER1},
    Booster{pieceKind::vertical, StoreManager::GET_BOOSTER2_SELECTED, StoreManager::DEDUCT_A_BOOSTER2, "spl verticle "},
    Booster{pieceKind::horizontal, StoreManager::GET_BOOSTER3_SELECTED, StoreManager::DEDUCT_A_BOOSTER3, "spl bomber "},
};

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
    // With no free cell the caller passes over the booster and does not spend it.
    if (vacant.empty()) return std::nullopt;
    // With 18 cells or fewer, the range for the random start below would be empty or reversed.
    if (cells <= skippedFirst + skippedLast) return randomOf(vacant);

    for (int attempt = 0; attempt <= tries; ++attempt) {
        const int randompiece = randomInt(skippedFirst, cells - skippedLast);
        // The search needs ascending order, which the scan above gives. With free positions 12, 30
        // and 55, a start of 20 finds 30, while a start of 60 finds nothing and another is drawn.
        const auto found = std::ranges::lower_bound(vacant, randompiece);
        if (found != vacant.end()) return *found;
    }
    return std::nullopt;
}

}  // namespace

void GameManager::PreGameBoosters() {
    elementsAndGlass = TargetBoard::PregameValues;
    for (const Booster& booster : boosters) {
        if (booster.chosen() <= 0) continue;
        const std::optional<int> position = placeForBooster(*elementsAndGlass);
        if (!position) continue;
        // The piece goes onto the board before the next booster looks for a place, so that search
        // sees the cell as it is now.
        elementsAndGlass->pieces[*position] = booster.piece;
        // Spending comes after a place is found, so a booster that could not be placed is kept.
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
    // Gives the colours one entry for each panel, whether or not they were copied above; added
    // entries are value-initialised.
    layout.colorArray.resize(layout.panelArray.size());

    // A wanted value of zero or less switches the goal off and leaves its old target untouched: 25
    // sets the flag and the target, 0 just clears the flag.
    const auto setGoal = [](bool& isSet, auto& target, int wanted) {
        isSet = wanted > 0;
        if (isSet) target = wanted;
    };
    WinningConditions& referee = *object().get<WinningConditions>();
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
    if (referee.isGetTypesGame) referee.numToGet = pushToAry(level.collectTargets);
}

}  // namespace tarnwick
