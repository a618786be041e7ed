/*
 * Follows a swap from the drag to the board at rest: accepted, refused, free of charge, or made by
 * a climber. startSwap begins a drag and lets a test look at the middle of it, while swap is used
 * where just the outcome matters. Most tests use one small board with a known move, so that any
 * other swap on it must slide back. The last test listens to the events that the engine sends and
 * checks their order.
 */
#include <gmock/gmock.h>

#include "driver/board_control.h"
#include "presentation/modal_stack.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "support/level.h"

namespace tarnwick {
namespace {

using testing::Contains;

// (2, 1) down makes a red line in the bottom row.
const std::vector<std::string> oneMove{". . . . .",  //
                                       "b y r g o",  //
                                       "r r g b y"};

TEST(Swaps, ALineIsClearedScoredAndCounted) {
    Level level({}, oneMove);
    level.startSwap({2, 1}, {2, 0});
    // The check comes at the first points, since pieces that fall in afterwards may make more
    // lines and change the score and the combo.
    level.until([&] { return level.gm().score > 0; }, "the line");
    EXPECT_EQ(level.gm().moves, 1);
    EXPECT_EQ(level.gm().score, 60);
    EXPECT_EQ(level.gm().matchCount[0], 3);
    EXPECT_EQ(level.gm().currentCombo, 1);
    EXPECT_TRUE(GameManager::PlayerMadeAMoveCheck);

    // At rest all 15 cells of the 5 by 3 board are filled again and the marks of the move are
    // cleared.
    level.settle();
    EXPECT_EQ(level.count(Kind::Plain), 15);
    EXPECT_EQ(level.gm().currentCombo, 0);
    EXPECT_FALSE(GameManager::PlayerMadeAMoveCheck);
}

TEST(Swaps, ASwapWithoutALineSlidesBackAndBlocksOthersMeanwhile) {
    Level level({}, oneMove);
    level.startSwap({4, 0}, {4, 1});
    // canMove is false while the pieces return, so even the swap that would make a line is turned
    // down.
    level.until([&] { return !level.gm().canMove; }, "the slide back");
    EXPECT_FALSE(level.gm().draggedFromHere({2, 1}, {2, 0}));
    level.settle();
    EXPECT_EQ(level.gm().moves, 0);
    // The yellow piece is back in its corner.
    EXPECT_EQ(level.colour({4, 0}), 2);
    EXPECT_THAT(level.sounds(), Contains("effects/bad_move"));
}

TEST(Swaps, ASlideBackDoesNotReopenALevelThatIsEnding) {
    Level level({}, oneMove);
    level.startSwap({4, 0}, {4, 1});
    level.until([&] { return !level.gm().canMove; }, "the slide back");
    // Called in the middle of the slide back. The slide normally ends by allowing moves again, and
    // here it must not.
    level.referee().CallGameOver();
    level.wait(1);
    EXPECT_FALSE(level.gm().canMove);
}

TEST(Swaps, DragsAreIgnoredWhilePausedOrOutOfMovesAndNeverOutliveTheTouch) {
    Level level({}, oneMove);
    Modal hold{"a hold", {.pausesPlay = true}};
    hold.open();
    // This swap would make a line. It is tried once under the pause and once with no moves left,
    // so each reason to refuse is tested alone, and neither try may leave a drag or a selection
    // behind.
    level.startSwap({2, 1}, {2, 0});
    hold.close();
    level.referee().allowedMoves = 0;
    level.startSwap({2, 1}, {2, 0});
    level.wait(0.3f);
    EXPECT_EQ(level.gm().moves, 0);
    EXPECT_FALSE(PieceTracker::isBeingDragged);
    EXPECT_FALSE(level.gm().selecetedcandyobj->isShown());
}

TEST(Swaps, TheFirstRestOfALevelTakesADragAtTheSideThatTheTargetPopupLeavesBy) {
    Level level({.waitForPlay = false}, oneMove);
    untilRest(level);
    level.startSwap({0, 0}, {0, 1});
    // The sound of a swap shows that the drag was taken at the very first rest.
    EXPECT_THAT(level.sounds(), Contains("effects/swap"));
}

TEST(Swaps, TwoMaySlideAtOnceUnlessOnlyOneMoveIsLeft) {
    for (const int moves : {1, 2}) {
        // The two swaps do not touch each other: the first makes a red line at x = 0 to 2, the
        // second a green one at x = 4 to 6. With one move allowed the second is refused, so the
        // count ends at 1; with two it ends at 2.
        Level level({.moves = moves}, {"b y r p g y p", "r r g o b g g"});
        EXPECT_TRUE(level.gm().draggedFromHere({2, 1}, {2, 0}));
        EXPECT_EQ(level.gm().draggedFromHere({4, 1}, {4, 0}), moves == 2);
        level.wait(0.5f);
        EXPECT_EQ(level.gm().moves, moves);
    }
}

TEST(Swaps, OnHexagonsADiagonalIsALineAndARowIsNot) {
    Level level({.hexagonal = true}, {". . . . .",  //
                                      ". . r . .",  //
                                      ". r g . .",  //
                                      "r b o . ."});
    // (1, 0) and (2, 0) now share colour 4. On squares a third at (3, 0) would complete a row; on
    // hexagons the answer must be no.
    level.cell({2, 0}).piece()->resetMe(*level.gm().pieceTypes[pieceKind::plain], 4);
    EXPECT_FALSE(level.gm().checkThisPosition({3, 0}, 4, Check::DOWN));
    // The red comes down to (2, 1) and joins those at (0, 0) and (1, 1), a line that rises half a
    // cell with each column.
    level.swap({2, 2}, {2, 1});
    EXPECT_EQ(level.gm().moves, 1);
    EXPECT_GE(level.gm().matchCount[0], 3);
}

TEST(Swaps, ATreasureBetweenTwoOfItsSlotMakesNoLine) {
    Level level({}, {"r r g r", ". T . .", "b y b o"});
    // The treasure gets the number of the blue pieces on both sides of its target cell, so by
    // numbers alone the swap would make three in a row. The top row offers a real move, which
    // keeps the board from being reshuffled.
    level.cell({1, 1}).piece()->slotNum = 4;
    level.swap({1, 1}, {1, 0});
    EXPECT_EQ(level.gm().moves, 0);
}

TEST(Swaps, AFreeSwapStandsCostsNoMoveAndSpendsThePower) {
    Level level({}, oneMove);
    const int stock = ExtraPack::stockOf(Power::FreeSwitch);
    ExtraPack::Switchfreely = true;
    level.swap({0, 1}, {1, 1});
    // Colour 4 is the blue piece from (0, 1): it has stayed in its new cell although no line was
    // made.
    EXPECT_EQ(level.colour({1, 1}), 4);
    EXPECT_EQ(level.gm().moves, 0);
    EXPECT_EQ(ExtraPack::stockOf(Power::FreeSwitch), stock - 1);
    EXPECT_FALSE(ExtraPack::Switchfreely);
}

TEST(Swaps, OnlyThePowersThatTheLevelWasOpenedWithCount) {
    Level level({}, oneMove);
    // With no powers handed over, the flag set below has nothing behind it: the swap is an
    // ordinary one, the stock is untouched and the flag stays set.
    level.gm().opening.powers.reset();
    const int stock = ExtraPack::stockOf(Power::FreeSwitch);
    ExtraPack::Switchfreely = true;
    level.swap({0, 1}, {1, 1});
    EXPECT_EQ(level.colour({0, 1}), 4) << "A swap without a line slides back when no free swap was handed over.";
    EXPECT_EQ(ExtraPack::stockOf(Power::FreeSwitch), stock);
    EXPECT_TRUE(ExtraPack::Switchfreely);
}

TEST(Swaps, ClimbsStandSideBySideAndARefusedOneGivesThePlayerNoFreeSwap) {
    Level level({}, {"r  r  g  r  b", "y  b  pL o  y", "oC gC yC b  p"});
    // Three climbers try to go up one cell. The first two succeed and end side by side; the third
    // stays at (2, 0) because the piece above it is locked.
    for (const int x : {0, 1, 2}) PieceTracker::ZarekSwap({x, 0}, {x, 1});
    level.wait(1);
    EXPECT_EQ(level.kind({0, 1}), Kind::Climber);
    EXPECT_EQ(level.kind({1, 1}), Kind::Climber);
    EXPECT_EQ(level.kind({2, 0}), Kind::Climber);

    level.swap({4, 0}, {4, 1});
    // This swap makes no line, so it must slide back. Had the refused climb left a free swap
    // switched on, the piece would have stayed in its new cell.
    EXPECT_EQ(level.colour({4, 0}), 5);
}

// Writes down what the engine tells.
class Ear : public Component {
public:
    std::vector<std::string> heard;

    template <class Happening>
    void hear(std::string what) {
        // The text is captured by value, because the handler runs long after this call has
        // returned.
        played<Happening>().subscribe(*this, [this, what](const Happening&) { heard.push_back(what); });
    }
};

TEST(Swaps, TheEngineTellsWhatAMoveDidAsItHappens) {
    Level level({}, oneMove);
    Ear& ear = level.gm().object().addChild("Ear").add<Ear>();
    ear.hear<play::SwapTried>("tried");
    ear.hear<play::SwapRefused>("refused");
    ear.hear<play::MoveMade>("move");
    ear.hear<play::SpecialMade>("special");
    ear.hear<play::BoardAtRest>("rest");
    // Subscribed by hand, since its text depends on the combo carried by the event.
    played<play::ComboEnded>().subscribe(
        ear, [&ear](const play::ComboEnded& end) { ear.heard.push_back("combo " + std::to_string(end.combo)); });

    level.swap({0, 1}, {1, 1});
    EXPECT_THAT(ear.heard, testing::ElementsAre("tried", "refused"));
    ear.heard.clear();
    level.swap({2, 1}, {2, 0});
    // What falls in may make more lines, and the board comes to rest again after each.
    ear.heard.resize(std::min<std::size_t>(ear.heard.size(), 4));
    // Taking the smaller of the size and 4 above keeps resize from padding a short list with empty
    // strings.
    EXPECT_THAT(ear.heard, testing::ElementsAre("tried", "move", "combo 1", "rest"));
}

}  // namespace
}  // namespace tarnwick
