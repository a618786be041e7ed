/*
 * Plays the lessons of the early levels as a player would and checks that they keep their promises
 * and clear up after themselves. Most tests go through Pupil, which starts a level and then
 * alternates between awaitSwap, which presses through messages and pages until a swap is asked
 * for, and followArrow, which makes that swap from the drawn hand alone. The lessons keep their
 * state in static members and singletons, which the tests read directly, so a game must be running
 * before those are touched.
 */
#include "level/tutorial/new_user_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "driver/board_control.h"
#include "driver/start_level.h"
#include "level/tutorial/help_manager.h"
#include "platform/host/app.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "shell/map/target_board.h"
#include "support/game.h"
#include "support/level.h"

namespace tarnwick {
namespace {

// A player who does what the screen says.
class Pupil : public Game {
public:
    Pupil(int level, unsigned seed = 1) : Game({}, seed) { startLevel(*this, level); }

    static bool frameShown() { return NewUserHelp::mee->frame1->isShown(); }
    static bool dimmed() { return GameManager::mee->transparentBg->isShown(); }

    // Presses what there is to press, until a swap is shown (true) or the help is over.
    bool awaitSwap() {
        while (!frameShown()) {
            // Counted in game time, so that a help which is stuck fails the test instead of
            // looping for ever.
            if (gameTime() > 600) throw DriverError("the help does not go on");
            wait(0.5f);
            if (HelpManager::Instance()->isOpen()) {
                EXPECT_FALSE(dimmed()) << "a step shows through a help page";
                click("HelpContinue");
            } else if (canTap("okBtn")) {
                click("okBtn");
            } else if (!TargetBoard::IsHelpShowing && !dimmed()) {
                // The help is over only when no lesson is marked as running and the screen is
                // bright again. Either alone may hold between two steps, so the loop then waits
                // on.
                return false;
            }
        }
        return true;
    }

    // Goes by what is drawn: from where the hand's fingertip starts its slide to where it ends. The pieces there must
    // be the two in the frame.
    void followArrow() {
        const Object& hand = *NewUserHelp::mee->arrowdirection;
        // A hand can count as shown while it is scaled down to nothing, so its size is checked as
        // well.
        until([&] { return hand.isShown() && hand.localScale.x > 0.2f; }, "the hand to show", 3);
        const Vec2 start = hand.position();
        Vec2 end = start;
        for (float waited = 0; waited < 1.9f; waited += 1.f / 60) {
            wait(1.f / 60);
            // Keeps the point farthest from the start, because the hand may go back or begin again
            // while it is watched. Distances of 0, 0.5, 1 and 0.2 leave the point at 1 as the end.
            if (glm::distance(Vec2(hand.position()), start) > glm::distance(end, start)) end = hand.position();
        }
        const Vec2 frame = NewUserHelp::mee->frame1->position();
        // The middle of the slide must lie near the frame. For a slide of length 1 it may be up to
        // 0.6 away, so a slide over a pair further off fails.
        EXPECT_LT(glm::distance((start + end) / 2.f, frame), 0.6f * glm::distance(start, end))
            << "the hand slides beside the lit pair";
        // The arrow by the frame, drawn pointing down, points the way the hand slides.
        const Object& arrow = *NewUserHelp::mee->frame1->find("ArrowHolder");
        // The difference of two points drops the arrow's position and keeps its turn and any
        // mirroring.
        const Vec2 pointing = Vec2(arrow.toWorld({0, -1, 0}) - arrow.toWorld({0, 0, 0}));
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.95
        // allows about 18 degrees.
        EXPECT_GT(glm::dot(glm::normalize(pointing), glm::normalize(end - start)), 0.95f)
            << "the arrow points elsewhere";
        drag(onScreen(start), onScreen(end));
        until([] { return !frameShown(); }, "the move to count", 2);
        EXPECT_FALSE(hand.isShown() && hand.localScale.x > 0) << "the hand stays up after the swap";
    }
};

int countOf(int kind, int colour = -1) {
    return static_cast<int>(std::ranges::count_if(GameManager::mee->board, [=](const Board& cell) {
        // A negative colour counts every colour. The kind is tested first, so the piece is only
        // looked at in a cell that holds one.
        return cell.holds(kind) && (colour < 0 || cell.piece()->slotNum == colour);
    }));
}

void expectBoardLeftAsFound() {
    for (const Board& cell : GameManager::mee->board) {
        if (!cell.isFilled()) continue;
        // A piece or front panel that was pulled forward for a lesson must be back at its depth,
        // and the piece must take touches again.
        EXPECT_GT(cell.piece()->thisPiece->position().z, -1);
        EXPECT_TRUE(cell.piece()->thisPiece->get<Collider>()->enabled());
        if (cell.panel->frontPanel) {
            EXPECT_GT(cell.panel->frontPanel->position().z, -1.5f);
        }
    }
}

TEST(NewUserHelp, EachTaughtMoveMakesWhatItsMessageSays) {
    using namespace pieceKind;
    struct Outcome {
        // A count of 0 means that such a piece must be used up, and a colour of -1 stands for any.
        int kind, count, colour = -1;
    };
    struct Lesson {
        int level;
        // One outcome for each swap that the level teaches, in order. A swap too many or too few
        // fails the test.
        std::vector<Outcome> outcomes;
    };
    constexpr int bunch = colourSlot::mergeSecondStage;
    const Lesson lessons[]{
        {1, {{bomb, 0}}},
        {2, {{vertical, 1}, {vertical, 0}, {horizontal, 1}, {horizontal, 0, 4}}},
        {3, {{bomb, 1}}},
        {4, {{vertical, 0}, {bomb, 0}}},
        {5, {{colourBall, 1}, {colourBall, 0}}},
        {14, {{plain, 1, bunch}, {plain, 2, bunch}, {plain, 3, bunch}, {plain, 0, bunch}}},
    };
    for (const Lesson& lesson : lessons) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << lesson.level << ", seed " << seed);
            Pupil pupil(lesson.level, seed);
            for (const Outcome& outcome : lesson.outcomes) {
                ASSERT_TRUE(pupil.awaitSwap());
                const auto made = [&] { return countOf(outcome.kind, outcome.colour); };
                // Counted before the swap, since a use can only be told by there being fewer
                // afterwards.
                const int before = made();
                pupil.followArrow();
                const auto asPromised = [&] {
                    // Pieces that fall in by chance may add to the count, so making asks for at
                    // least that many. Using up asks for fewer than before: 3 must become 2 or
                    // less. If there were none before, the limit is 1, and none is still right.
                    return outcome.count > 0 ? made() >= outcome.count : made() < std::max(before, 1);
                };
                // A promise that is not kept in time is noted as a failure, and the remaining
                // swaps and seeds still run.
                EXPECT_NO_THROW(pupil.until(asPromised, "the promised outcome", 3));
            }
            EXPECT_FALSE(pupil.awaitSwap());
        }
    }
}

TEST(NewUserHelp, APlayerWhoMakesOtherMovesIsNeverStuck) {
    for (const int level : {2, 4, 5, 14}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            Pupil pupil(level, seed);
            while (pupil.awaitSwap()) {
                const int before = GameManager::mee->moves;
                // A swap that makes no match need not cost a move, so random neighbours are tried
                // until the counter changes.
                while (GameManager::mee->moves == before) {
                    const Cell from{randomInt(1, 7), randomInt(0, 6)};
                    swapCells(pupil, from, {from.x + 1, from.y});
                    pupil.wait(0.5f);
                }
            }
            // Once awaitSwap gives up, the lesson must have reached its resting state, although
            // the player did not follow it.
            EXPECT_EQ(NewUserHelp::CurrenthelpNumber, NewUserHelp::idle);
        }
    }
}

TEST(NewUserHelp, TheLollipopLessonLightsAndPointsAtItsButtonUntilItIsChosen) {
    Game game;
    game.launch();
    prefs().setInt(StoreManager::levelsUnlockedStr, 6);
    startLevel(game, 6);
    const Object& button = *BoosterStrip::obj->slots[indexOf(Power::Lollipop)].button;
    const Object& hand = *NewUserHelp::mee->arrowdirection;
    game.until([&] { return game.canTap("okBtn"); }, "the lesson", 20);
    game.wait(1);

    EXPECT_TRUE(BoosterStrip::obj->slots[indexOf(Power::Lollipop)].highlight->isShown());
    const Bounds face = button.getInChildren<SpriteRenderer>()->bounds();
    // The hand must point into the middle half of the button across and, by the next two checks,
    // into its upper half. For a face 2 wide and 2 high around 0, that is x between -0.5 and 0.5
    // and y between 0 and 1.
    EXPECT_LT(std::abs(hand.position().x - face.centre.x), face.size.x / 4);
    EXPECT_LT(hand.position().y, face.max().y);
    EXPECT_GT(hand.position().y, face.centre.y);
    EXPECT_LT(std::abs(game.onScreen(NewUserHelp::mee->okbtn->position()).x - screenSize().x / 2), 4);

    game.tap("loly_pwr");
    game.wait(1);
    EXPECT_FALSE(Pupil::dimmed() || game.canTap("okBtn") || (hand.isShown() && hand.localScale.x > 0));
    // Choosing the booster ends the dimming and the pointing, but its highlight has to stay until
    // it is used.
    EXPECT_TRUE(BoosterStrip::obj->slots[indexOf(Power::Lollipop)].highlight->isShown());
    tapCell(game, {4, 4});
    game.wait(2);
    // The score shows that the tap reached the board and that the booster worked on the cell.
    EXPECT_GE(GameManager::mee->score, 20);
    EXPECT_EQ(TargetBoard::IsHelpShowing, false);
}

TEST(NewUserHelp, SkipEndsTheRunAndPutsEverythingBack) {
    Pupil pupil(2);
    ASSERT_TRUE(pupil.awaitSwap());
    pupil.click("skip");
    pupil.wait(3);
    EXPECT_FALSE(TargetBoard::IsHelpShowing || Pupil::dimmed() || Pupil::frameShown());
    expectBoardLeftAsFound();
    pupil.click("Ingame_Exit");
    pupil.wait(0.1f);
    // The exit button works again, so the skipped lesson no longer blocks the buttons of the
    // level.
    EXPECT_TRUE(GameManager::gamePaused);

    startLevel(pupil, 3);
    EXPECT_TRUE(pupil.awaitSwap()) << "A later level still teaches its lesson.";
}

TEST(NewUserHelp, EveryLevelThatTeachesEndsItsHelpAndOthersNeverBeginIt) {
    for (const int level : {6, 7, 8, 9, 10, 18, 22, 27, 31, 35, 39, 45, 50, 58, 105}) {
        SCOPED_TRACE(level);
        Pupil pupil(level);
        pupil.wait(7);
        // Makes sure that a help came up at all, as awaitSwap would also return false for a level
        // without one.
        EXPECT_TRUE(Pupil::dimmed() || HelpManager::Instance()->isOpen());
        // Presses through all that is shown. These levels explain something without asking for a
        // swap, so true would be wrong here.
        EXPECT_FALSE(pupil.awaitSwap());
        pupil.wait(1);
        EXPECT_FALSE(GameManager::gamePaused);
        expectBoardLeftAsFound();
    }
    Pupil pupil(11);
    pupil.wait(2);
    EXPECT_FALSE(TargetBoard::IsHelpShowing);
}

TEST(NewUserHelp, EveryStepCopesWithABoardThatLacksItsCells) {
    Level level{"r r g", "_ b r", "y g y"};
    // Leaves a single entry, so the steps also meet a list of messages that is shorter than they
    // may expect.
    NewUserHelp::mee->message_Go.resize(1);
    for (int step = 0; step <= 46; ++step) {
        SCOPED_TRACE(step);
        // Sets the step by hand and calls its handler directly, so each one runs on this tiny
        // board, even those that normal play would not reach here.
        NewUserHelp::CurrenthelpNumber = step;
        ButtonsHandler::mee->callnewmessage();
        level.wait(0.1f);
    }
    EXPECT_FALSE(Pupil::dimmed());
    expectBoardLeftAsFound();
}

// The praise of a long cascade never shows while a message of the help, or its button, is on screen.
TEST(NewUserHelp, NoPraiseCoversItsMessagesOrItsButton) {
    const auto onScreen = [](const Ref<Object>& object) {
        return object && object->isShown() &&
               glm::length(object->toWorld({1, 0, 0}) - object->toWorld({0, 0, 0})) > 0.01f;
    };
    for (const unsigned seed : {2u, 4u, 7u, 12u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Pupil pupil(14, seed);
        int covered = 0;
        // Looks at the screen after each step, since an overlap may last for a few frames only,
        // and counts so that a long one gives a single failure.
        pupil.afterStep = [&] {
            const NewUserHelp& help = *NewUserHelp::mee;
            const bool says = std::ranges::any_of(help.messageObject, onScreen) ||
                              std::ranges::any_of(help.message_Go, onScreen) || onScreen(help.okbtn);
            if (says && ComboPopUp::obj && onScreen(ComboPopUp::obj->comboObj)) ++covered;
        };
        while (pupil.awaitSwap()) pupil.followArrow();
        // The callback refers to the counter, which is destroyed before the pupil, so it must not
        // outlive this point.
        pupil.afterStep = nullptr;
        EXPECT_EQ(covered, 0) << "frames";
    }
}

TEST(NewUserHelp, GivingUpPutsAwayWhateverHelpIsUpOrComing) {
    // A swap, a closing message, a help page, and the target popup before a help page.
    for (const auto& [level, after] : {std::pair{2, 8.f}, {6, 8.f}, {14, 8.f}, {14, 1.f}}) {
        SCOPED_TRACE(level);
        Pupil pupil(level);
        pupil.wait(after);
        // The key closes a help page first.
        for (int presses = 0; presses < 2 && !pupil.canTap("Quit_Yes"); ++presses) {
            // Where a help page is open, the first press closes it and the second brings up the
            // question. Otherwise one press is enough, and the loop stops there.
            pupil.key(Key::Back);
            pupil.wait(1);
        }
        pupil.click("Quit_Yes");
        EXPECT_FALSE(pupil.showsText("Your goal"));
        // Leaves time for a help that was already on its way to appear, so that the next check
        // would catch it.
        pupil.wait(6);
        EXPECT_FALSE(Pupil::dimmed() || Pupil::frameShown() || HelpManager::Instance()->isOpen());
        EXPECT_TRUE(pupil.canTap("LF_Replay"));
    }
}

}  // namespace
}  // namespace tarnwick
