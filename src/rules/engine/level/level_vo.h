#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// The values of the level last read from the level file. There is one record for the whole run; the blocker counts
// in it run down as the level is played.
struct LevelVO {
    std::string levelName;
    int activeCandyNums = 3;  // Colours in play.
    std::string myBoardID;
    int moves = 111;
    int timebase = 0;  // Seconds of a timed level.
    std::vector<int> collectTargets;
    int bwidth = 2;
    int bheight = 2;
    int score = 0;
    int treasuresCount = 0;
    int treasuresonStage = 0;
    int showhelp = 0;
    bool isGlassToBreak = false;  // Every shaded tile must go.
    int starsScoreNumber = 0;     // The score that fills the bar.
    int rockCount = 0;
    int lockCount = 0;
    int FrozenCount = 0;
    int BearCount = 0;  // Breakable ice.
    int ShaddedpanelCount = 0;
    int mergeCount = 0;
    int CharCount = 0;

    // Clears what a level may leave unsaid. Whoever opens a level does this before reading it.
    void resetGoals();
};

// A level's board, a digit a cell in each list: row by row from the top, each row from the left.
struct BoardColumns {
    std::vector<int> panels;
    std::vector<int> strengths;
    std::vector<int> pieces;
    std::vector<int> colours;
};

}  // namespace tarnwick
