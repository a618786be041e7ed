#include "bot/forecast.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/merges.h"
#include "support/level.h"

namespace tarnwick::bot {
namespace {

struct Choice {
    const char* what;
    std::vector<std::string> rows;
    Swap best;
};

// Each board offers a plain red line at the bottom left, which either player would take for want of anything better.
TEST(Forecast, PrefersWhatAPlayerWould) {
    const Swap red{{2, 0}, {2, 1}};
    const Swap blue{{6, 0}, {6, 1}};
    const Choice choices[]{
        {"nothing", {"o y r p o y b p", "r r g y b b g o"}, red},
        {"a shaded tile", {"o y r p o y b p", "r r g y bS b g o"}, blue},
        {"a rock", {"o y r p R y b p", "r r g y b b g o"}, blue},
        {"a stripe made", {"o y r p o y b p", "r r g y b b g b"}, blue},
        {"a merge", {"p o y o p g y o", "o y r p o y b p", "r r g y b o g* p*"}, {{7, 0}, {6, 0}}},
        {"a treasure lowered", {"o y r p T y b p", "r r g y b b g o"}, blue},
        {"the shorter fuse", {"b y r p b y o p", "r!9 r g y o!2 o g b"}, blue},
        {"a climber", {"b y r p b y o p", "r r g y oC o g b"}, blue},
    };
    for (const Choice& choice : choices) {
        Level level({}, choice.rows);
        EXPECT_EQ(rankSwaps(lookAtBoard()).at(0), choice.best) << choice.what;
        EXPECT_EQ(rankSwaps(lookAtBoard(), Player::Casual).at(0), choice.best) << choice.what << ", casually";
    }
}

// The blue line lets two greens fall beside a third, and that line wears the rock. Only the expert sees it coming.
TEST(Forecast, OnlyTheExpertForeseesACascade) {
    Level level{"p o y o y o y p", "o y r R g g p o", "r r o g b b o b"};
    const Swap red{{2, 0}, {2, 1}};
    const Swap blue{{7, 0}, {6, 0}};
    EXPECT_EQ(rankSwaps(lookAtBoard()).at(0), blue);
    EXPECT_EQ(rankSwaps(lookAtBoard(), Player::Casual).at(0), red);
}

// Two pieces side by side that line up with nothing, whichever way round they stand. The red pair at the bottom right
// is the board's move, so that it is not reshuffled.
TEST(Forecast, MergesThePairsThatTheEngineMerges) {
    const std::vector<std::string> pieces{"r", "r-", "r|", "r*", "@", "%", "T", "rC", "r!5"};
    const Swap swap{{1, 1}, {2, 1}};
    for (const std::string& dragged : pieces) {
        for (const std::string& other : pieces) {
            Level level({}, {"y g b p g y b", "g " + dragged + " " + other + " o y b r", "b p y g r r o"});
            const bool foreseen = Forecast(lookAtBoard()).worthOf(swap).has_value();
            level.swap(swap.from, swap.to);
            EXPECT_EQ(foreseen, level.gm().moves == 1) << dragged << " onto " << other;
        }
    }
}

// Each merge of the table, played by the engine on a board that is kept from refilling, empties the cells that the
// bot foresaw it would clear, and no others, whichever way the drag goes.
TEST(Forecast, ClearsWhatEachMergeClears) {
    const std::array<std::string, pieceKind::count> drawn{".", "-", "|", "*", "@", "%", "T", "C", "!5"};
    constexpr int width = 7;
    constexpr int height = 5;
    const Cell centre{3, 2};
    for (const bool hexagonal : {false, true}) {
        const BoardType type = hexagonal ? BoardType::Hexagon : BoardType::Square;
        for (const BoardDirection direction : neighboursOf(type)) {
            const Swap swap{centre, stepFrom(centre, direction, type)};
            for (int dragged = 0; dragged < pieceKind::count; ++dragged) {
                for (int other = 0; other < pieceKind::count; ++other) {
                    if (!mergeOf(dragged, other)) continue;
                    const std::string what =
                        fmt::format("\"{}\" onto \"{}\" at ({}, {}){}", drawn[dragged], drawn[other], swap.to.x,
                                    swap.to.y, hexagonal ? " on hexagons" : "");
                    std::vector<std::string> rows;
                    for (int y = height - 1; y >= 0; --y) {
                        std::string row;
                        for (int x = 0; x < width; ++x) {
                            const Cell at{x, y};
                            row += (x ? " " : "") + (at == swap.from ? drawn[dragged]
                                                     : at == swap.to ? drawn[other]
                                                                     : std::string("."));
                        }
                        rows.push_back(row);
                    }
                    Level level({.hexagonal = hexagonal}, rows);
                    Forecast forecast(lookAtBoard(), Player::Casual);
                    ASSERT_TRUE(forecast.worthOf(swap)) << what;

                    level.startSwap(swap.from, swap.to);
                    level.until([&] { return level.gm().moves == 1; }, "the merge");
                    Board::IsShuffling = true;  // Nothing falls, and nothing lines up.
                    level.wait(10);
                    Board::IsShuffling = false;
                    for (const Board& cell : level.gm().board) {
                        const Cell at = cell.arrayRef;
                        EXPECT_EQ(cell.isFilled(), static_cast<bool>(forecast.view().tiles[at].piece))
                            << what << " at (" << at.x << ", " << at.y << ")";
                    }
                }
            }
        }
    }
}

// A line cleared below a rock, a hole and a lock that holds for one more blow. The expert's forecast leaves each of
// the pieces that were there where the engine's falls take it.
TEST(Forecast, LetsPiecesFallAsTheEngineDoes) {
    Level level{". . . . .", ". R . . .", ". . _ . .", ". . . . .", ". . r . .", ". r g rL2 ."};
    const Swap swap{{2, 0}, {2, 1}};
    Forecast forecast(lookAtBoard());
    ASSERT_TRUE(forecast.worthOf(swap));
    // Held, so that a new piece cannot take the place in memory of one that is gone.
    std::set<std::shared_ptr<GamePiece>> before;
    for (const Board& cell : level.gm().board)
        if (cell.isFilled()) before.insert(cell.piece());

    level.swap(swap.from, swap.to);
    for (const Board& cell : level.gm().board) {
        const Cell at = cell.arrayRef;
        const Piece foreseen = forecast.view().tiles[at].piece;
        const bool stayed = cell.isFilled() && before.contains(cell.piece());
        EXPECT_EQ(stayed, static_cast<bool>(foreseen)) << "at (" << at.x << ", " << at.y << ")";
        if (stayed && foreseen) {
            EXPECT_EQ(level.colour(at), foreseen.colour) << "at (" << at.x << ", " << at.y << ")";
        }
    }
}

}  // namespace
}  // namespace tarnwick::bot
