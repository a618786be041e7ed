/*
 * Checks the board as a level starts, before any move: pieces, panels, goals, boosters, tiles,
 * borders and the area in which pieces show. Most tests write a level as rows of text, let Level
 * start it and compare cells, with y counted from the bottom row. Where the outcome depends on
 * chance, a test checks what must hold for every outcome or repeats itself over many seeds. A few
 * call BoardLayout directly, through layoutOf, to repair lines, edit the digits or build the other
 * frame.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "driver/start_level.h"
#include "platform/render/clip_area.h"
#include "platform/render/sprite_renderer.h"
#include "progress/store_manager.h"
#include "rules/engine/board/board_layout.h"
#include "rules/engine/display/borders.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;

// Stocks all start at 2, so afterwards a 1 means that the booster was placed and paid for, and a 2
// that it was kept.
void chooseBoosters(bool ball, bool vertical, bool horizontal) {
    for (const auto stock : {StoreManager::SET_BOOSTER1, StoreManager::SET_BOOSTER2, StoreManager::SET_BOOSTER3})
        stock(2);
    StoreManager::isBooster1_selected = ball;
    StoreManager::isBooster2_selected = vertical;
    StoreManager::isBooster3_selected = horizontal;
}

std::array<int, 3> boosterStocks() {
    return {StoreManager::GET_BOOSTER1_SAVED(), StoreManager::GET_BOOSTER2_SAVED(), StoreManager::GET_BOOSTER3_SAVED()};
}

BoardLayout& layoutOf(const Level& level) {
    return *level.gm().object().get<BoardLayout>();
}

TEST(LevelLayout, PlacesTheLevelsPiecesPanelsAndGoals) {
    Level level({.colours = 5, .moves = 17, .score = "900", .treasures = "4_2", .collect = "7", .waitForPlay = false},
                {"r- g| b* @", "%  T  oC y!4", "_  rS2 R gF"});
    // The first eight cells hold the kinds in the order of their digits, from the top left. Digit
    // 5, for example, gives x 4 % 4 = 0 and y 2 - 4 / 4 = 1, the first cell of the middle row.
    for (int digit = 1; digit < pieceKind::count; ++digit)
        EXPECT_EQ(level.kind({(digit - 1) % 4, 2 - (digit - 1) / 4}), static_cast<Kind>(digit));
    EXPECT_EQ(level.colour({1, 2}), 3);
    EXPECT_EQ((level.gm().BombTimer[{3, 1}]), 4);
    // S2 in the text becomes a durability of 1.
    EXPECT_EQ(level.cell({1, 0}).panel->durability, 1);
    EXPECT_FALSE(level.kind({0, 0}));
    EXPECT_FALSE(level.kind({2, 0}));

    const WinningConditions& referee = level.referee();
    EXPECT_THAT((std::array{referee.allowedMoves, referee.scoreToReach, referee.numOfTreasures, referee.maxOnScreen}),
                ElementsAre(17, 900, 4, 2));
    EXPECT_TRUE(referee.isScoreGame && referee.isTreasureGame && referee.isClearShadedGame && referee.isGetTypesGame);
    EXPECT_FALSE(referee.isTimerGame || referee.isCharGame || referee.ismergeGame);

    level.wait(0.1f);
    // Twelve cells less the one hole leave 11 borders.
    EXPECT_EQ(findComponents<BorderController>().size(), 11u);
}

// What the pieces may show over, as runs of each column.
TEST(LevelLayout, PiecesShowOnlyOverTheCellsThatHoldThem) {
    Level level({"r g r", "_ b g", "b r b"});
    const GameManager& gm = level.gm();
    const ClipArea& area = *gm.pieceHolder->get<ClipArea>();
    for (const Board& cell : gm.board) {
        if (cell.isFilled()) {
            EXPECT_EQ(cell.piece()->thisPiece->parent(), gm.pieceHolder.get());
        }
        const Vec2 middle = cell.localPos;
        // Exactly one box may hold the middle of a cell, so boxes that overlap fail as well as
        // gaps between them.
        const auto holding = std::ranges::count_if(area.boxes, [&](const Bounds& box) { return box.contains(middle); });
        const bool hole = cell.arrayRef == Cell{0, 1};
        EXPECT_EQ(holding, hole ? 0 : 1) << cell.arrayRef.x << ", " << cell.arrayRef.y;
    }
    const float top = gm.board[Cell{0, 2}].localPos.y + gm.size / 2;
    // Column 0 is split in two by its hole and the other two columns are one run each, which makes
    // 4.
    EXPECT_EQ(area.boxes.size(), 4u);
    // No box reaches above the top row, so a piece that waits there stays hidden.
    for (const Bounds& box : area.boxes) EXPECT_LE(box.max().y, top + 1e-4f);
}

TEST(LevelLayout, TilesAlternateLikeAChessboard) {
    // An odd and an even height are both needed. Counting cells up each column would alternate
    // with 3 rows, but with 4 rows {1, 0} would be number 4 and get the tile of {0, 0}.
    for (const std::size_t rows : {3, 4}) {
        Level level({.waitForPlay = false}, std::vector<std::string>(rows, ". . _ ."));
        const auto tile = [&](Cell at) { return level.cell(at).panel->defaultPanel->get<SpriteRenderer>()->sprite; };
        for (const Board& cell : level.gm().board) {
            const auto [x, y] = cell.arrayRef;
            if (x == 2) continue;
            EXPECT_EQ(tile({x, y}) == tile({0, 0}), (x + y) % 2 == 0) << x << ',' << y;
        }
    }
}

TEST(LevelLayout, ALineThatTheLevelFixedIsBrokenAtItsFirstCell) {
    // The column of r and the row of g each lose only their first cell, {0, 0} and {1, 0}. The
    // other four keep the colours that the level gave them.
    Level level({.waitForPlay = false}, {"r . . .", "r . . .", "r g g g"});
    EXPECT_NE(level.colour({0, 0}), 0);
    EXPECT_NE(level.colour({1, 0}), 3);
    EXPECT_THAT((std::array{level.colour({0, 1}), level.colour({0, 2}), level.colour({2, 0}), level.colour({3, 0})}),
                ElementsAre(0, 0, 3, 3));
}

TEST(LevelLayout, ARepairSparesTheCellsThatTheLevelFixed) {
    Level level({.waitForPlay = false}, {". .", ". .", ". ."});
    BoardLayout& layout = layoutOf(level);
    for (const int loose : {2, 1}) {
        std::vector<std::shared_ptr<GamePiece>> before;
        for (int y = 0; y < 3; ++y) {
            before.push_back(level.cell({0, y}).piece());
            before.back()->slotNum = 0;
            // With loose at 2 no cell is fixed and the top one is replaced. With loose at 1 the
            // top cell is fixed, so the repair moves down to the middle one.
            layout.isManual[0][y] = y > loose;
        }
        EXPECT_TRUE(layout.findPrematches({0, 0}));
        // A replaced piece is a new object, so comparing handles finds it even if it has the same
        // colour.
        for (int y = 0; y < 3; ++y) EXPECT_EQ(level.cell({0, y}).piece() != before[y], y == loose);
    }
}

TEST(LevelLayout, ChosenBoostersArePlacedPaidForAndEndTheHelp) {
    Level level({.beforeStart = [] { chooseBoosters(true, false, true); }, .waitForPlay = false},
                std::vector<std::string>(6, ". . . . . ."));
    EXPECT_EQ(level.count(Kind::ColourBall), 1);
    EXPECT_EQ(level.count(Kind::VerticalStripe), 0);
    EXPECT_EQ(level.count(Kind::HorizontalStripe), 1);
    EXPECT_THAT(boosterStocks(), ElementsAre(1, 2, 1));
    EXPECT_EQ(KovoLevelParserXML::currentLevelVo.showhelp, 0);
}

TEST(LevelLayout, OnASmallBoardBoostersTakeAnyFreeCellAndOneLeftOverIsKept) {
    Level level({.beforeStart = [] { chooseBoosters(true, true, true); }, .waitForPlay = false},
                {". . S", "S r* S", "S S S"});
    // Only the two plain cells of the top row are free, and either booster may take either of
    // them, hence the sets. The third finds no room and its stock stays at 2.
    EXPECT_EQ((std::set{level.kind({0, 2}), level.kind({1, 2})}),
              (std::set<std::optional<Kind>>{Kind::ColourBall, Kind::VerticalStripe}));
    EXPECT_THAT(boosterStocks(), ElementsAre(1, 1, 2));
}

TEST(LevelLayout, ALargeBoardShrinksToFitEvenANarrowScreen) {
    Game game({.width = 540, .height = 1260});
    std::ofstream(StoreManager::APP_PERSISTENT_PATH())
        << Level::file({.number = 41}, std::vector<std::string>(11, ". . . . . . . . . . . ."));
    startLevel(game, 41);
    for (const Board& cell : GameManager::mee->board) {
        const Bounds shown = cell.piece()->thisPiece->get<SpriteRenderer>()->bounds();
        EXPECT_GT(game.onScreen(shown.min()).x, 0);
        EXPECT_LT(game.onScreen(shown.max()).x, 540);
        // Pieces must shrink together with their tiles, or they would stick out of them.
        EXPECT_TRUE(cell.panel->defaultPanel->get<SpriteRenderer>()->bounds().contains(shown.min()));
    }
}

TEST(LevelLayout, ClimbersAndTimerBombsNeverStartInALine) {
    // Twenty seeds go to each of the two levels. Nothing is tapped, so any score could come only
    // from a line that was there at the start.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Game game({}, seed);
        startLevel(game, seed % 2 == 0 ? 91 : 87);
        game.wait(2);
        EXPECT_EQ(GameManager::mee->score, 0) << "seed " << seed;
    }
}

TEST(LevelLayout, AuthoringOperationsEditTheDigits) {
    Level level({.colours = 4, .waitForPlay = false}, std::vector<std::string>(8, "r g . . . . . ."));
    BoardLayout& layout = layoutOf(level);
    layout.panelScripts[panelKind::spare]->defaultStrength = 7;
    // Steps go round at both ends. Colours run from 0 to 4 here: the r at index 0 goes from 0 by
    // -1 to 4, and the g at index 1 goes from 3 by 2 past 4 to 0. A toggled panel also takes the
    // default strength of its new kind.
    layout.togglePanel(0, -1);
    layout.togglePiece(0, -3);
    layout.toggleColor(0, -1);
    layout.toggleColor(1, 2);
    EXPECT_THAT((std::array{layout.panelArray[0], layout.pStrength[0], layout.pieceArray[0], layout.colorArray[0],
                            layout.colorArray[1]}),
                ElementsAre(panelKind::spare, 7, pieceKind::timerBomb, 4, 0));

    layout.resetMe();
    for (const auto& digits : {layout.panelArray, layout.pieceArray, layout.colorArray}) EXPECT_THAT(digits, Each(0));
    layout.clickAll(2);
    EXPECT_THAT(layout.panelArray, Each(panelKind::frost));

    layout.randomPanelLimit.assign(panelKind::count, {1});
    layout.randomize();
    // The loop leaves out kind 0, which fills the cells that no other kind takes. The check after
    // it makes sure that at least one of the 64 cells did change.
    for (int kind = 1; kind < panelKind::count; ++kind) EXPECT_LE(std::ranges::count(layout.panelArray, kind), 1);
    EXPECT_LT(std::ranges::count(layout.panelArray, panelKind::basic), 64);
}

TEST(LevelLayout, TheOtherFrameHasEdgesTowardsHolesAndCornersWhereTwoMeet) {
    Level level({.waitForPlay = false}, {"r _", "g b"});
    level.wait(0.1f);
    layoutOf(level).RamScript();
    // A multiset keeps repeats, so a part that was built twice would show. Its order puts BORDER
    // before Border, as capitals sort first.
    std::multiset<std::string> parts;
    for (const auto& child : level.gm().object().ownedChildren()) {
        if (!child->get<BorderController>() || Vec2(child->position()) != Vec2(level.cell({0, 1}).position)) continue;
        for (const auto& part : child->ownedChildren())
            if (part->isShown()) parts.insert(part->name);
    }
    // The cell is open to the left, above and towards the hole on its right, but not below, so it
    // has three edges and the two corners between them.
    EXPECT_THAT(
        parts, ElementsAre("BORDER_top_left", "BORDER_top_right", "Border_left", "Border_right", "Border_top", "Boxx"));
}

TEST(StartingLines, ASpecialIsNotRepaintedForTheColourSlotThatItShares) {
    // Counted as an r, the @ would complete both the column and the row, and the repair would
    // repaint it as the first cell of each.
    Level level({.waitForPlay = false}, {"r . .", "r . .", "@ r r"});
    EXPECT_EQ(level.kind({0, 0}), Kind::ColourBall);
}

}  // namespace
}  // namespace tarnwick
