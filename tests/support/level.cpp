/*
 * Turns a drawn board into a level file, starts the real game on it and gives tests a way to play
 * and inspect it. Each word is read into a cell, missing colours are filled in, and the result
 * takes the place of a built-in level before launch. From then on input goes through the driver,
 * while settle runs the game until the board rests and notes special pieces as they appear. A swap
 * therefore has to settle before its outcome is read.
 */
#include "support/level.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "driver/board_control.h"
#include "driver/start_level.h"
#include "platform/storage/assets.h"
#include "progress/store_manager.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

// The position of a mark is its digit in the level file.
constexpr std::string_view colourMarks = "roygbp";
// The blank holds place 0, the plain piece, and can't be typed since blanks separate cells. The
// rest follow the order of Kind: "-" is 1 and "!" is 8.
constexpr std::string_view pieceMarks = " -|*@%TC!";
constexpr std::string_view panelMarks = " _FLRSABIU";

// A colour of -1 means still open, and fillColours replaces it before the file is written.
struct DrawnCell {
    int colour = -1;
    int piece = 0;
    int panel = 0;
    int strength = 1;
};

using Drawing = std::vector<std::vector<DrawnCell>>;

// Marks may come in any order, and a later one of the same sort overwrites the earlier. "R2" gives
// panel 4 with strength 2, while "R12" also ends with strength 2.
DrawnCell readCell(const std::string& word) {
    DrawnCell cell;
    for (const char mark : word) {
        const auto isAmong = [mark](std::string_view marks, int& digit) {
            const std::size_t found = marks.find(mark);
            if (found != std::string_view::npos) digit = static_cast<int>(found);
            return found != std::string_view::npos;
        };
        // The tests run from left to right and stop at the first list that has the mark, so a mark
        // sets one field. A mark found in none is an error, not a plain cell.
        if (mark != '.' && !isAmong(colourMarks, cell.colour) && !isAmong(pieceMarks, cell.piece) &&
            !isAmong(panelMarks, cell.panel) && !isAmong("0123456789", cell.strength))
            throw DriverError("\"" + word + "\" is not a cell");
    }
    return cell;
}

// Gives each open cell the colour that is rarest around it, and above all unlike its neighbours'.
void fillColours(Drawing& drawing, const LevelRules& rules) {
    const int height = static_cast<int>(drawing.size());
    // Outside the drawing, which may have rows of different lengths, the answer is -1, as for an
    // open cell. Neither matches a real colour.
    const auto colourAt = [&](int x, int row) {
        return row >= 0 && row < height && x >= 0 && x < std::ssize(drawing[row]) ? drawing[row][x].colour : -1;
    };
    // Counts the colour in the five by five cells around. A touching cell weighs 100 and a farther
    // one 1, so a single neighbour outweighs all the distant cells together.
    const auto clash = [&](int x, int row, int colour) {
        int total = 0;
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                // On a hexagonal board two more cells touch: those in the side columns one row up
                // for an even column, one row down for an odd one.
                const bool adjacent = std::abs(dx) + std::abs(dy) == 1 ||
                                      (rules.hexagonal && std::abs(dx) == 1 && dy == (x % 2 == 0 ? -1 : 1));
                if (colourAt(x + dx, row + dy) == colour) total += adjacent ? 100 : 1;
            }
        }
        return total;
    };
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < std::ssize(drawing[row]); ++x) {
            DrawnCell& cell = drawing[row][x];
            if (cell.colour >= 0) continue;
            // Climbers and timer bombs get one of the first four colours at most, even when the
            // level has more.
            const bool critter = cell.piece >= static_cast<int>(Kind::Climber);
            int best = 0;
            // The comparison is strict, so the lowest colour wins a tie. A cell with no colours
            // around it gets 0.
            for (int colour = 1; colour < (critter ? std::min(rules.colours, 4) : rules.colours); ++colour)
                if (clash(x, row, colour) < clash(x, row, best)) best = colour;
            cell.colour = best;
        }
    }
}

// The file, the removal of the built-in level and the start all ask here, so they agree on the
// number.
int numberFor(const LevelRules& rules) {
    if (rules.number != 0) return rules.number;
    return rules.hexagonal ? 42 : 41;
}

}  // namespace

std::string Level::file(const LevelRules& rules, const std::vector<std::string>& rows) {
    Drawing drawing;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        drawing.emplace_back();
        for (std::string word; words >> word;) drawing.back().push_back(readCell(word));
    }
    fillColours(drawing, rules);
    // Replaces whatever panel was drawn in that cell. The drawing needs a first row with at least
    // one cell.
    if (rules.guarded) drawing.front().front().panel = panelKind::rescue;

    std::string board;
    for (const std::vector<DrawnCell>& row : drawing) {
        // Writes one digit a cell, with no separators. The row "gS r- b R2 ." gives the panels
        // "50040", the strengths "11121" and the pieces "01000".
        const auto digits = [&](int DrawnCell::*field) {
            std::string text;
            for (const DrawnCell& cell : row) text += std::to_string(cell.*field);
            return text;
        };
        board += fmt::format(R"(<row panels="{}" pStrength="{}" piecpowerary="{}" pieceColor="{}"/>)",
                             digits(&DrawnCell::panel), digits(&DrawnCell::strength), digits(&DrawnCell::piece),
                             digits(&DrawnCell::colour));
    }
    // Only a help level takes its colours from the file. This help number has no page.
    const std::string drawn =
        fmt::format(R"(<board>{}</board>
        <lv{} bid="board" showhelp="99" activeObj="{}" moves="{}" score="{}" timebase="{}" treasures="{}"
              collecttarget="{}" meregethings="{}" charCheck="{}"/>)",
                    board, numberFor(rules), rules.colours, rules.moves, rules.score, rules.seconds, rules.treasures,
                    rules.collect, rules.merges, rules.characters);
    // The game plays only a file that holds every level it counts, so the drawn one takes its number's place among the
    // built-in levels.
    pugi::xml_document file, level;
    file.load_string(app::readAsset("levels/zeviraruv.xml").c_str());
    level.load_string(drawn.c_str());
    pugi::xml_node levels = file.document_element();
    // The built-in level has to go first, or two levels would carry the same number. Both top
    // nodes of the drawn text, the board and the level that names it, are then copied in.
    levels.remove_child(("lv" + std::to_string(numberFor(rules))).c_str());
    for (const pugi::xml_node part : level) levels.append_copy(part);
    std::ostringstream text;
    file.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

Level::Level(std::initializer_list<const char*> rows) : Level({}, {rows.begin(), rows.end()}) {}

Level::Level(const LevelRules& rules, const std::vector<std::string>& rows) : Game(rules.settings, rules.seed) {
    // The stream is a temporary, so the file is closed and complete before the game launches and
    // reads it.
    std::ofstream(StoreManager::APP_PERSISTENT_PATH()) << file(rules, rows);
    if (rules.beforeLaunch) rules.beforeLaunch();
    goToMap(*this);
    KovoLevelParserXML::Dummies_ShowHelp = false;
    if (rules.beforeStart) rules.beforeStart();
    startLevel(*this, numberFor(rules));
    // The caller gets the level unsettled, so it must do its own waiting.
    if (!rules.waitForPlay) return;
    until([] { return !GameManager::gamePaused; }, "the target popup to leave");
    // Its tint takes the touches for a little longer.
    wait(1.6f);
    settle();
}

GameManager& Level::gm() const {
    return *GameManager::mee;
}

WinningConditions& Level::referee() const {
    return *WinningConditions::obj;
}

Board& Level::cell(Cell at) const {
    return gm().iBoard(at);
}

std::optional<Kind> Level::kind(Cell at) const {
    // The position is cast straight to Kind, so the enum has to keep the order of the piece table.
    const std::optional<int> position = pieceKindAt(cell(at));
    return position ? std::optional(static_cast<Kind>(*position)) : std::nullopt;
}

int Level::colour(Cell at) const {
    return cell(at).isFilled() ? cell(at).piece()->slotNum : -1;
}

int Level::panel(Cell at) const {
    return panelKindAt(cell(at));
}

int Level::count(Kind wanted) const {
    int found = 0;
    for (int x = 0; x < gm().boardWidth; ++x)
        for (int y = 0; y < gm().boardHeight; ++y) found += kind({x, y}) == wanted;
    return found;
}

void Level::noteSpecials() {
    for (int x = 0; x < gm().boardWidth; ++x) {
        for (int y = 0; y < gm().boardHeight; ++y) {
            const Kind found = kind({x, y}).value_or(Kind::Plain);
            // A piece counts once for each kind it takes on, wherever it moves. Holding the
            // pointers in seen_ keeps old pieces alive, so a new one can't get the address of an
            // old one and be missed.
            if (found != Kind::Plain && seen_.emplace(cell({x, y}).piece(), found).second) made_.push_back(found);
        }
    }
}

void Level::startSwap(Cell from, Cell to) {
    // Marks the specials already on the board as seen before the list is cleared. A bomb that was
    // drawn is thus not reported as made by this swap.
    noteSpecials();
    made_.clear();
    swapCells(*this, from, to);
}

void Level::tapCell(Cell at) {
    // The namespace is needed, as the member of the same name hides the free function.
    tarnwick::tapCell(*this, at);
}

void Level::settle() {
    until(
        [this] {
            // Runs at each check and not just at the end, so a special that is made and used up
            // before the board rests can still be noted.
            noteSpecials();
            // The end of the game is enough by itself. Otherwise the board must be stable, checked
            // for a possible move, open to input and not shuffling, with no cell busy.
            return referee().isGameOver || (BoardRelay::isStabled && gm().checkedPossibleMove && gm().canMove &&
                                            !Board::IsShuffling && std::ranges::none_of(gm().board, &Board::isBusy));
        },
        "the board to come to rest");
}

void Level::swap(Cell from, Cell to) {
    startSwap(from, to);
    settle();
}

}  // namespace tarnwick
