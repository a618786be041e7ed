/*
 * Checks how pieces are removed and what is counted on the way, from lines, cascades and marked
 * bombs to goal pieces, the creature's health and combo sounds. A test draws a small board, top
 * row first and with cell {0, 0} at the bottom left, hits cells directly or by a swap, and often
 * lets time pass before it looks at pieces and counters.
 */
#include <gmock/gmock.h>

#include "online/game_services.h"
#include "platform/render/label.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "support/level.h"

namespace tarnwick {
namespace {

TEST(Destruction, ALineOfFourStandsForAMomentAndItsSpecialIsCountedAndBrieflySafe) {
    Level level{". . . . .",  //
                "b y r g o",  //
                "r r g r y"};
    // The red above moves down into the gap and makes four in the bottom row. Once scored, the
    // pieces still stand for a moment.
    level.startSwap({2, 1}, {2, 0});
    level.until([&] { return level.gm().score > 0; }, "the line");
    EXPECT_TRUE(level.cell({0, 0}).isFilled());
    level.until([&] { return level.kind({2, 0}) == Kind::VerticalStripe; }, "the stripe", 0.3f);
    // Hits the stripe as soon as it is made; it must outlast this blow, while the plain pieces of
    // the line go.
    level.cell({2, 0}).destroyBox();
    level.wait(0.05f);
    EXPECT_FALSE(level.cell({0, 0}).isFilled());
    EXPECT_EQ(level.kind({2, 0}), Kind::VerticalStripe);
    EXPECT_EQ(GSConfig::objCollectList()[static_cast<int>(Lifetime::VerticalStripesMade)], 1);
}

TEST(Destruction, ACascadeIsFoundOnceTheBoardHasSettled) {
    Level level{". . . . .",  //
                "y o p y o",  //
                "g p b g y",  //
                "r r b r b"};
    // Clears three reds in the bottom row. What falls in leaves "g p b b b", so the blues, slot 4,
    // line up without a second move.
    level.swap({3, 0}, {2, 0});
    EXPECT_GE(level.gm().matchCount[4], 3);
    EXPECT_GE(level.gm().maxCombo, 2);
    EXPECT_EQ(level.gm().moves, 1);
}

TEST(Destruction, AMarkedPieceCannotBeDraggedAndGoesWhereverItHasFallen) {
    Level level{"r r g r", "p* . . .", "b . . ."};
    const auto bomb = level.cell({0, 1}).piece();
    level.gm().destroyInTimeMarked({0, 1}, 3, 1);
    EXPECT_FALSE(level.gm().draggedFromHere({0, 1}, {1, 1}));
    level.cell({0, 0}).forceDestroyBox();
    level.wait(2.9f);
    ASSERT_EQ(level.cell({0, 0}).piece(), bomb);
    const auto beside = level.cell({1, 0}).piece();
    // That makes 3.3 since the bomb was marked with a delay of 3. The mark goes with the piece,
    // not its cell, and the neighbour must be left whole.
    level.wait(0.4f);
    EXPECT_EQ(bomb->pd, nullptr);
    EXPECT_NE(beside->pd, nullptr) << "the bomb went off";
}

TEST(Destruction, NoGoalPieceVanishesUncounted) {
    Level level({.treasures = "3_1", .characters = 2}, {"r r g r", "T C . .", ". . . ."});
    PieceDefinition& bomb = *level.gm().pieceTypes[pieceKind::bomb];
    for (Board* cell : {&level.cell({0, 1}), &level.cell({1, 1})}) {
        // None of the three ways to make a special may turn the treasure or the climber into a
        // bomb, and the marked blow must still count them.
        cell->convertToSpecial(bomb);
        cell->convertToSpecialNoDestroy(bomb, 0);
        cell->piece()->specialMe(bomb);
        level.gm().destroyInTimeMarked(cell->arrayRef, 0, 0);
    }
    EXPECT_EQ(level.count(Kind::Bomb), 0);
    level.wait(0.05f);
    EXPECT_TRUE(level.referee().treasureList.empty());
    EXPECT_EQ(level.referee().charsCollected, 1);
    level.settle();
    // Two climbers are wanted and one is collected, so another must come.
    EXPECT_GE(level.count(Kind::Climber), 1);
}

TEST(Destruction, AColourBallHitInPlayStaysForItsSweepButLeavesNoGhostAtTheEnd) {
    Level level{"r r g r", "@ . . @"};
    level.cell({0, 0}).destroyBox();
    EXPECT_EQ(level.kind({0, 0}), Kind::ColourBall);
    level.gm().gameState = GameState::GameFinalizing;
    level.cell({3, 0}).destroyBox();
    EXPECT_FALSE(level.cell({3, 0}).isFilled());
}

TEST(Destruction, EveryStageOfAMergeObjectIsCounted) {
    Level level{"r r g r", ". . . ."};
    for (const int slot : {colourSlot::mergeSecondStage, colourSlot::mergeCollected}) {
        Board& cell = level.cell({slot % 2, 0});
        cell.piece()->resetMe(*level.gm().pieceTypes[pieceKind::plain], slot);
        cell.destroyBox();
        EXPECT_EQ(level.gm().matchCount[slot], 1);
    }
}

Board& wantedPiece(Level& level) {
    const auto wanted = [&](const Board& cell) {
        // The kind is tested first, so that slotNum is read only from a plain piece.
        return cell.holds(pieceKind::plain) && level.referee().numToGet[cell.piece()->slotNum] > 0;
    };
    level.until([&] { return std::ranges::any_of(level.gm().board, wanted); }, "a wanted piece");
    return *std::ranges::find_if(level.gm().board, wanted);
}

TEST(Destruction, AWantedPieceFliesToItsIconAndIsPutAway) {
    Level level({.colours = 4, .collect = "50"}, std::vector<std::string>(5, ". . . . ."));
    // Picked before the hit, which may move _DummyCount on to another copy.
    const Object& copy = *level.gm()._dummypieces[level.gm()._DummyCount];
    wantedPiece(level).destroyBox();
    const Vec2 icon(level.referee().TargetRef.front()->position());
    level.until([&] { return Bounds{icon, {0.1f, 0.1f}}.contains(copy.position()); }, "the arrival", 3);
    level.wait(0.6f);
    EXPECT_LT(copy.position().y, -100);
}

TEST(Destruction, WantedPiecesWearTheCreatureDown) {
    Level level({.colours = 4, .collect = "25_25_25_25", .guarded = true}, std::vector<std::string>(6, ". . . . . ."));
    wantedPiece(level).destroyBox();
    // Read after one hit, so that the next must take off exactly one.
    const float health = Board::foxNumhealth;
    wantedPiece(level).destroyBox();
    EXPECT_EQ(Board::foxNumhealth, health - 1);
    EXPECT_EQ(level.gm().Fox_txt_health->text, std::to_string(static_cast<int>(health) - 1) + "%");

    while (Board::foxNumhealth > 0) wantedPiece(level).destroyBox();
    EXPECT_FALSE(KovoLevelParserXML::isanimalRescueGame);
}

TEST(Destruction, LongCombosEndWithASoundOfTheirRank) {
    Level level{"r r g r", ". . . ."};
    const std::pair<int, std::vector<std::string>> ranks[]{
        {3, {}}, {4, {"effects/combo_low"}}, {7, {"effects/combo_mid"}}, {8, {"effects/combo_high"}}};
    for (const auto& [combo, sounds] : ranks) {
        // Throws away the sounds made so far, so that the comparison below sees only those of this
        // combo.
        level.sounds();
        level.gm().currentCombo = combo;
        BoardRelay::onComboEnd();
        EXPECT_EQ(level.sounds(), sounds);
    }
}

}  // namespace
}  // namespace tarnwick
