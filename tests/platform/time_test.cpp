/*
 * Runs routines and delayed calls on the stage's game time and checks the exact steps at which
 * they act, then checks the parsing of UTC dates. Tests start work on one component, advance time
 * with stage.wait(), and compare the step numbers gathered by noteStep().
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
protected:
    // Rounds, as game time in seconds times the step rate need not come out whole.
    void noteStep() { steps.push_back(std::lround(gameTime() * stepsPerSecond)); }

    Routine inner() {
        co_await seconds(0.2f);
        noteStep();
    }

    Routine outer() {
        noteStep();
        co_await nextFrame();
        noteStep();
        co_await inner();
        co_await seconds(1);
        noteStep();
    }

    Stage stage;
    Component& owner = sceneRoot().addChild("owner").add<Component>();
    std::vector<long> steps;
};

TEST_F(Time, ARoutineRunsAtOnceUpToItsFirstWait) {
    const Task task = owner.start(outer());
    EXPECT_TRUE(task.pending());
    stage.wait(2);
    // At 60 steps a second: 0 at the start, 1 after a frame, 1 + 12 = 13 after inner's 0.2 s, and
    // 13 + 60 = 73.
    EXPECT_THAT(steps, ElementsAre(0, 1, 13, 73));
    EXPECT_FALSE(task.pending());
}

TEST_F(Time, ARoutineThatHasEndedIsNoLongerPendingInThatSameStep) {
    const Task task = owner.start(inner());
    // Starts as true, so that a call that never ran would fail the test.
    bool pending = true;
    owner.after(0.2f, [&] { pending = task.pending(); });
    stage.wait(1);
    EXPECT_FALSE(pending);
}

TEST_F(Time, HidingStopsRoutinesForGoodButNotCalls) {
    owner.start(outer());
    owner.after(0.5f, [this] { noteStep(); });
    stage.wait(0.1f);
    owner.object().setActive(false);
    // Started while hidden, it does not even run to its first wait: no 6 is noted.
    owner.start(outer());
    stage.wait(0.05f);
    owner.object().setActive(true);
    stage.wait(2);
    EXPECT_THAT(steps, ElementsAre(0, 1, 30));
}

TEST_F(Time, CallsDueTogetherRunAsTheyWereSetAndCanCancelOneAnother) {
    std::string order;
    Task doomed, repeating;
    // 0.116, 0.101 and 0.11 s all fall due in step 7, so the order of setting decides, not the
    // exact times.
    owner.after(0.116f, [&] { order += 'a'; });
    owner.after(0.101f, [&] {
        order += 'b';
        doomed.cancel();
    });
    doomed = owner.after(0.11f, [&] { order += 'x'; });
    repeating = owner.every(0.5f, 0.25f, [&] {
        noteStep();
        // The third call cancels its own repetition from within.
        if (steps.size() == 3) repeating.cancel();
    });
    stage.wait(3);
    EXPECT_EQ(order, "ab");
    EXPECT_THAT(steps, ElementsAre(30, 45, 60));
}

TEST(UtcText, RoundTripsAndRefusesWhatIsNotADate) {
    EXPECT_EQ(parseUtc("2026-01-01T12:00:00Z"), 1767268800);
    // 31 February must be refused, not carried over into March.
    for (const char* text : {"", "yesterday", "2026-02-31T12:00:00Z", "2026-01-01T12:00:00Zx", "2026-01-01"})
        EXPECT_EQ(parseUtc(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tarnwick
