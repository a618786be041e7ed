/*
 * Holds the new-user help as data: a table of numbered steps, each saying which message, swap,
 * lifted pieces and buttons belong on the screen. The small functions above the table build places
 * and the kinds of step that recur. ButtonsHandler looks a step up through findHelpStep and
 * carries it out, and it reaches the following one by adding one to the number.
 */
#include "level/tutorial/help_steps.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Message = HelpStep::Message;
using Swap = HelpStep::Swap;
using Lift = HelpStep::Lift;

// Such a place is converted through the NewUserHelp object when it is used, so it follows the
// level's origin.
constexpr HelpPlace world(float x, float y, float z = 0) {
    return {{x, y, z}};
}

// Such a place is written straight into localPosition, so the same numbers mean different spots
// under different parents.
constexpr HelpPlace local(float x, float y, float z = 0) {
    return {{x, y, z}, true};
}

constexpr Message board(int entry, HelpPlace place, float delay = 0) {
    return {.entry = entry, .place = place, .board = true, .delay = delay};
}

constexpr HelpPlace midScreen = local(-42, 0);
constexpr HelpPlace belowMidScreen = local(-38, -4, -1);
constexpr HelpPlace aboveBoard = world(0.15f, 9.64f, -5.721752f);
constexpr HelpPlace besideTeachingCell = world(0.354f, 2.36f, -8);

// A step that ends a run with a free-standing board and the OK button.
HelpStep lastWord(int number, int entry, float delay = 0) {
    return {.number = number, .message = board(entry, midScreen, delay), .okButton = belowMidScreen, .closes = true};
}

// The message has no place and stays where the scene has it. For Lift::Front the piece of the
// teaching cell need not be listed, since liftPieces brings it along; for Lift::Back it must be.
HelpStep blocker(int number, int entry, Lift panel, std::vector<Cell> pieces = {}) {
    return {.number = number,
            .message = Message{entry},
            .lifted = std::move(pieces),
            .liftedPanel = panel,
            .okButton = besideTeachingCell,
            .closes = true};
}

// The piece of row 6 is swapped with that of row 5, and rows 3 to 6 of the column are lifted. With
// column 1 that is (1, 3) to (1, 6).
HelpStep bunch(int number, int entry, int column) {
    return {.number = number,
            .message = board(entry, aboveBoard),
            .swap = Swap{{column, 6}, {column, 5}},
            .lifted = {{column, 4}, {column, 5}, {column, 6}, {column, 3}}};
}

// Numbers must be unique, as the first match is taken, and the steps of a run must follow each
// other without a gap: 42, 43, 44, 45, 46. A step with neither message nor swap, such as 40 or 46,
// only clears the screen and ends the run. Step 100 is the idle number and does the same, so that
// showing it takes down whatever is left.
const std::vector<HelpStep> steps{
    // A line of three.
    {.number = 0,
     .message = Message{.entry = 1, .scale = 2.3f},
     .swap = Swap{{2, 2}, {3, 2}, -8.893459f},
     .foremost = {{2, 2}, {3, 2}, {3, 3}, {3, 4}}},
    {.number = 1, .message = Message{1}},

    // A bomb.
    {.number = 7,
     .message = Message{6, local(0, 8.22f)},
     .swap = Swap{{3, 2}, {3, 3}},
     .lifted = {{3, 5}, {3, 4}, {4, 3}, {5, 3}},
     .foremost = {{3, 2}, {3, 3}},
     .secondLayer = true},

    // A colour ball.
    {.number = 12,
     .message = Message{9, local(0, 7.27f)},
     .swap = Swap{{3, 2}, {3, 3}},
     .lifted = {{1, 2}, {2, 2}, {4, 2}, {5, 2}},
     .foremost = {{3, 3}, {3, 2}},
     .secondLayer = true},
    {.number = 13, .message = Message{11, local(0, 7)}, .swap = Swap{{3, 2}, {2, 2}}, .lifted = {{3, 2}, {2, 2}}},
    {.number = 14},

    // Treasures, the lollipop, shade, frost and locks.
    {.number = 16,
     .message = Message{14, local(0, 3)},
     .lifted = {teachingCell},
     .okButton = local(-43.4f, -11.3f, -4),
     .closes = true},
    {.number = 17, .message = Message{17}, .okButton = world(0, 1.1f, -8), .litPower = Power::Lollipop, .closes = true},
    blocker(18, 18, Lift::Back, {teachingCell}),
    blocker(19, 15, Lift::Front),
    blocker(20, 16, Lift::Front),

    // Bananas, bunches and a basket.
    {.number = 26, .message = board(0, midScreen), .okButton = belowMidScreen},
    bunch(27, 1, 1),
    bunch(28, 10, 2),
    bunch(29, 11, 4),
    {.number = 30,
     .message = board(2, aboveBoard),
     .swap = Swap{{4, 3}, {3, 3}},
     .lifted = {{4, 3}, {3, 3}, {2, 3}, {1, 3}}},
    lastWord(31, 3, 0.1f),

    // Climbers, keys, timer bombs and the bear.
    lastWord(33, 4),
    lastWord(34, 5),
    lastWord(35, 6),
    lastWord(36, 7),

    // Two specials swapped.
    {.number = 38,
     .message = board(8, local(-42.1f, -5.2f, -5.721752f)),
     .swap = Swap{{1, 6}, {1, 5}},
     .lifted = {{1, 6}, {1, 5}}},
    {.number = 39,
     .message = board(8, local(-42.35f, -2.8f, -1.721752f)),
     .swap = Swap{{7, 0}, {6, 0}},
     .lifted = {{6, 0}, {7, 0}}},
    {.number = 40, .closes = true},

    // Stripes.
    {.number = 42,
     .message = Message{2, local(0, 1.91f)},
     .swap = Swap{{2, 7}, {2, 6}},
     .lifted = {{1, 6}, {3, 6}, {4, 6}},
     .foremost = {{2, 7}, {2, 6}},
     .untouchable = Cell{1, 6}},
    {.number = 43,
     .message = Message{7, local(0, 0.8f)},
     .swap = Swap{{2, 6}, {2, 5}},
     .lifted = {{1, 5}, {3, 5}, {2, 6}},
     .foremost = {{2, 5}}},
    {.number = 44,
     .message = board(9, world(0, 4.3f, -1.7f)),
     .swap = Swap{{6, 2}, {7, 2}},
     .lifted = {{7, 1}, {7, 3}, {7, 0}},
     .foremost = {{7, 2}, {6, 2}},
     .untouchable = Cell{7, 3}},
    {.number = 45,
     .message = Message{7, local(0, 4.3f)},
     .swap = Swap{{7, 0}, {6, 0}},
     .lifted = {{4, 0}, {5, 0}, {7, 0}, {6, 0}}},
    {.number = 46, .closes = true},

    {.number = 100, .closes = true},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid and the caller doesn't own it.
const HelpStep* findHelpStep(int number) {
    const auto found = std::ranges::find(steps, number, &HelpStep::number);
    return found == steps.end() ? nullptr : &*found;
}

}  // namespace tarnwick
