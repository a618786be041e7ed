/*
 * Plays tweens and an animator on one object of a small stage, moves game time on by hand and
 * checks where the object stands. Several tweens may run on the object at once, and the tests fix
 * what happens when two want the same property, when a delay or a jump comes into it, and when an
 * object or a listener dies first. Expected values follow from the object's start at y 5, so the
 * tweens have to begin only after the fixture has placed it.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/tween/animator.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

class Tweens : public testing::Test {
protected:
    Stage stage;
    Object& object = sceneRoot().addChild("object", {0, 5, 0});
    Component& listener = sceneRoot().addChild("listener").add<Component>();
    std::string completed;
};

TEST_F(Tweens, ADelayedOneTakesOverFromWhereTheRunningOneHasGot) {
    tween::moveTo(object, {.x = 10}, 1).linear().then(listener, [&] { completed += "first"; });
    // The first move has got to x 5 when this one's delay ends, so this one runs from 5 to 0 and
    // stands at 2.5 after 1 s. The first is cut short and never reports, while the scale, another
    // property, runs on.
    tween::moveLocalTo(object, {.x = 0}, 1).linear().delay(0.5f).then(listener, [&] { completed += "second"; });
    tween::scaleTo(object, {3, 3}, 1);
    stage.wait(1);
    EXPECT_NEAR(object.position().x, 2.5f, 0.1f);
    stage.wait(0.5f);

    EXPECT_EQ(object.position(), Vec3(0, 5, 0));
    EXPECT_EQ(object.localScale, Vec3(3, 3, 1));
    EXPECT_EQ(completed, "second");
}

TEST_F(Tweens, AFromTweenKeepsItsJumpWhenItTakesOver) {
    tween::moveTo(object, {.x = 10}, 1).linear();
    stage.wait(0.5f);
    // The object is at x 5 here. It jumps to -15 and heads back to 5, so half the time brings it
    // to -5.
    tween::moveFrom(object, {.x = -15}, 1).linear();
    stage.wait(0.5f);
    EXPECT_NEAR(object.position().x, -5, 0.1f);
    EXPECT_EQ(object.position().y, 5);
}

TEST_F(Tweens, PunchesOnTopOfOneAnotherLeaveNoTrace) {
    for (int i = 0; i < 5; ++i) {
        tween::punchScale(object, {-0.5f, 0.5f}, 1);
        stage.wait(0.05f);
        EXPECT_LT(object.jolt.scale.x, 0);
    }
    tween::stop(object);
    // A punch moves only the jolt, an offset kept beside localScale, so punches that overlap
    // cannot add up in the scale itself.
    EXPECT_EQ(object.localScale + object.jolt.scale, Vec3(1));
}

TEST_F(Tweens, FromPingPongAndPathEndWhereTheyShould) {
    // The start value is set at once, even though the fade waits half a second.
    tween::fadeFrom(object, 0, 0.5f).delay(0.5f);
    EXPECT_EQ(object.opacity, 0);
    // Two legs of half a second each: 90 degrees at 0.5 s and back to 0 at 1 s.
    tween::rotateLocalTo(object, {.z = 90}, 0.5f).pingPong(2);
    tween::along(object, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1).linear();
    stage.wait(0.5f);
    EXPECT_EQ(object.localRotation.z, 90);
    EXPECT_NEAR(object.position().y, 1, 1e-3);
    stage.wait(0.5f);

    EXPECT_EQ(object.opacity, 1);
    EXPECT_EQ(object.localRotation.z, 0);
    EXPECT_EQ(object.position(), Vec3(2, 0, 0));
}

TEST_F(Tweens, NothingCompletesOnceItsObjectOrListenerIsGone) {
    Object& other = sceneRoot().addChild("other");
    tween::moveTo(other, {.x = 1}).then(listener, [&] { completed += "listener"; });
    tween::moveTo(object, {.x = 1}).then(other.add<Component>(), [&] { completed += "object"; });
    object.destroy();
    // Each move has lost one side: the first its listener, the second its object. The first still
    // carries its object to the end and drops only the callback.
    listener.object().destroy();
    stage.wait(2);
    EXPECT_EQ(completed, "");
    EXPECT_EQ(other.position().x, 1);
}

TEST_F(Tweens, AnAnimatorFollowsItsParameterRaisesEventsAndReturnsToRest) {
    auto& animator = object.add<Animator>();
    animator.addState({.name = "Idle", .loop = true}, "mood", 0);
    animator.addState({.name = "Jump",
                       .tracks = {{object, Channel::Y, {{0, 0}, {0.5f, 2}, {1, 1}}}},
                       .events = {{1, [&] { animator.setInteger("mood", 0); }}}},
                      "mood", 1);
    stage.step();
    animator.setInteger("mood", 1);
    stage.wait(0.5f);
    // A track's values add to the rest position: 5 + 2 = 7.
    EXPECT_NEAR(object.position().y, 7, 0.01f);

    animator.setEnabled(false);
    // A disabled animator stands still, so the event at 1 s that would set the mood back is not
    // raised in these two seconds.
    stage.wait(2);
    EXPECT_EQ(animator.stateName(), "Jump");
    animator.setEnabled(true);
    stage.wait(1);
    EXPECT_EQ(animator.stateName(), "Idle");
    EXPECT_EQ(object.position().y, 5);
}

}  // namespace
}  // namespace tarnwick
