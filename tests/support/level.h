#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/engine/cell.h"
#include "support/game.h"

namespace tarnwick {

class Board;
class GameManager;
class GamePiece;
class WinningConditions;

// The piece kinds, in table order.
enum class Kind { Plain, HorizontalStripe, VerticalStripe, Bomb, ColourBall, Blaster, Treasure, Climber, TimerBomb };
using Kinds = std::vector<Kind>;

// Everything about a drawn level but its board. The texts are the level file's attributes (docs/levels.md).
struct LevelRules {
    int colours = 6;
    int moves = 50;
    std::string score = "1000000";  // Out of reach, so that the level goes on. "5000X" leaves only the other goals.
    int seconds = 0;
    std::string treasures;
    std::string collect;
    int merges = 0;
    int characters = 0;
    bool guarded = false;  // By the creature. The first cell of the top row must then be a plain tile.
    bool hexagonal = false;
    int number = 0;  // 0 picks one that has no tutorial and the right shape of board.
    unsigned seed = 1;
    Settings settings;
    std::function<void()> beforeLaunch;  // For setting preferences.
    std::function<void()> beforeStart;   // Called on the map.
    bool waitForPlay = true;             // Off, the level is handed over on its first frame.
};

// The real game, playing a board drawn top row first, a word a cell:
//
//     Level level{"r  g  r r b",
//                 "gS r- b R2 ."};
//     Level timed({.seconds = 30}, {"r g r", "g r b", ". . ."});
//
//   colour    r o y g b p (0 to 5); `.` or none is some colour that makes no line
//   piece     - horizontal stripe   | vertical stripe   * bomb   @ colour ball   % blaster
//             T treasure   C climber   ! timer bomb
//   panel     _ hole   F frost   L lock   R rock   S shade   A portal entrance   B portal exit   I ice   U rescue
//   a digit   the strength: hits to break, a portal's pair or a timer bomb's count; 1 when left out
//
// The game breaks up a line that is drawn, and reshuffles a board that has no move. New pieces are random.
class Level : public Game {
public:
    Level(std::initializer_list<const char*> rows);
    Level(const LevelRules& rules, const std::vector<std::string>& rows);

    // The level file of such a level: the built-in levels, with this one in place of the one of its number.
    static std::string file(const LevelRules& rules, const std::vector<std::string>& rows);

    GameManager& gm() const;
    WinningConditions& referee() const;
    Board& cell(Cell at) const;
    std::optional<Kind> kind(Cell at) const;
    int colour(Cell at) const;  // -1 for an empty cell.
    int panel(Cell at) const;   // One of panelKind.
    int count(Kind wanted) const;
    // The kinds other than plain that have been made on the board since the last drag began.
    Kinds specialsMade() const { return made_; }

    // Pointer input, which returns at once.
    void startSwap(Cell from, Cell to);
    void tapCell(Cell at);
    // Runs until the board is at rest and takes a swap, or the level is ending, or an offer is up.
    void settle();
    // Both: drags, then settles.
    void swap(Cell from, Cell to);

private:
    void noteSpecials();

    std::set<std::pair<std::shared_ptr<GamePiece>, Kind>> seen_;
    Kinds made_;
};

}  // namespace tarnwick
