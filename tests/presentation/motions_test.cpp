/*
 * Rehearses small decorative motions one component at a time and compares a few samples of a
 * property with the expected course. A setup function fills in the fields before the component
 * starts, watch waits and reads the live value over and over, and roughly compares the readings
 * within a tolerance. The interval between samples is chosen to fall on the turning points of each
 * motion, so a change to a duration shifts the whole row of expected values.
 */
#include <gmock/gmock.h>

#include "platform/render/sprite_renderer.h"
#include "presentation/button_anims.h"
#include "presentation/decorations.h"
#include "presentation/icon_motions.h"
#include "rehearsal.h"

namespace tarnwick {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// The value after each of so many equal waits.
std::vector<float> watch(Driver& driver, const float& value, float interval, int count) {
    std::vector<float> seen;
    for (int i = 0; i < count; ++i) {
        driver.wait(interval);
        // The value is a reference into the scene, so every read sees what the wait has done to
        // it. The object must still exist at the last read.
        seen.push_back(value);
    }
    return seen;
}

auto roughly(const std::vector<float>& expected, float tolerance) {
    // Pointwise also fails when the two lists differ in length.
    return Pointwise(FloatNear(tolerance), expected);
}

auto looping(AnimType kind, float amount) {
    // Captures by value, because the function is used after this call has returned.
    return [=](ButtonAnims& anim) {
        anim.TargetAnim = kind;
        anim.Amount = amount;
        anim.WaitTimeToLoop = 0.45f;
        anim.defaultWaitTime = 0;
        anim.IsDefault = true;
    };
}

TEST(ButtonAnims, EachMotionGoesOutComesBackAndRests) {
    struct Case {
        AnimType kind;
        Vec3 Object::*property;
        int axis;
        float rest, out;
    };
    // The amount of 0.4 is taken off the scale, 1 - 0.4 = 0.6, but added to a position or an angle
    // that rests at 0.
    for (const Case& each : {Case{AnimType::ZOOMINOUT, &Object::localScale, 0, 1, 0.6f},
                             Case{AnimType::UPDOWN, &Object::localPosition, 1, 0, 0.4f},
                             Case{AnimType::LEFTRIGHT, &Object::localPosition, 0, 0, 0.4f},
                             Case{AnimType::ROTATE, &Object::localRotation, 2, 0, 0.4f}}) {
        Rehearsal<ButtonAnims> scene(looping(each.kind, 0.4f));
        // One round takes about 1.5 s: out at 0.5, back at 1, still at rest at 1.5, then out again
        // at 2.
        EXPECT_THAT(watch(scene, (*scene.object.*each.property)[each.axis], 0.5f, 5),
                    roughly({each.out, each.rest, each.rest, each.out, each.rest}, 0.07f));
    }
}

TEST(ButtonAnims, AStopEndsTheLoopAtRestAndItCanBeStartedAgain) {
    Rehearsal<ButtonAnims> scene(looping(AnimType::ZOOMINOUT, 0.4f));
    // Stops the button on its way, between rest and its far point, from where it still has to find
    // its way back to exactly 1.
    scene.wait(0.25f);
    scene.subject->StopAnim();
    scene.wait(1);
    EXPECT_THAT(watch(scene, scene.object->localScale.x, 0.4f, 10), testing::Each(1));

    scene.subject->SingleShot = true;
    scene.subject->start(scene.subject->StartAnim(0));
    // A loop would be out again at the fourth sample, as in the test before. A single shot stays
    // at rest.
    EXPECT_THAT(watch(scene, scene.object->localScale.x, 0.5f, 4), roughly({0.6f, 1, 1, 1}, 0.07f));
}

TEST(Tweens, PulsesAtItsIntervalWithinItsLimit) {
    Rehearsal<Tweens> scene([](Tweens& pulse) {
        pulse.ScaleEffectType = EffectType::XYINVERSE;
        pulse.ChangeAmount = 1.5f;
        pulse.TotalTime = 0.2f;
        pulse.WaitAtLoop = 0.2f;
        pulse.DefaultWaitTime = 0;
        pulse.LoopOn = pulse.IsDefault = true;
    });
    // The peak is 2 and not 1 + 1.5 = 2.5, so the limit decides it. A round is 0.2 s out, 0.2 s
    // back and 0.2 s of waiting.
    EXPECT_THAT(watch(scene, scene.object->localScale.x, 0.2f, 6), roughly({2, 1, 1, 2, 1, 1}, 0.1f));
    scene.subject->StopAnim();
    EXPECT_THAT(watch(scene, scene.object->localScale.x, 0.2f, 3), roughly({1, 1, 1}, 0.1f));
}

TEST(Decorations, ATravellerGoesRoundItsPlacesEvenWithNoTimeSet) {
    Rehearsal<rotateInARect> scene([](rotateInARect& traveller) {
        traveller.timeToTake = 0;
        traveller.poses = {sceneRoot().addChild("Home"), sceneRoot().addChild("Away", {2, 0, 0})};
    });
    // With a time of 0 each leg still takes a second: halfway at 0.5 s, there at 1 s, and home
    // again at 2 s.
    EXPECT_THAT(watch(scene, scene.object->localPosition.x, 0.5f, 6), roughly({1, 2, 1, 0, 1, 2}, 0.11f));
}

TEST(Decorations, AJarWithItsOwnAnglesRestsOnceBeforeItSwings) {
    Rehearsal<RopeJarAnimScript> scene([](RopeJarAnimScript& jar) {
        jar.ismoveto = true;
        jar.movefrom = -10;
        jar.moveto = 20;
    });
    // The second -10 is the one extra second of rest. After it the jar changes sides every second.
    EXPECT_THAT(watch(scene, scene.object->localRotation.z, 1, 5), roughly({-10, -10, 20, -10, 20}, 0.5f));
}

TEST(Decorations, AFlierReachesThePlayerAndIsGone) {
    Rehearsal<MOveObj> scene([](MOveObj&) { sceneRoot().addChild("Hero", {4, 0, 0}).tag = "Player"; });
    // Half of the way is done after 0.25 s and all of it by 0.5 s. The flier is gone by 2.15 s.
    EXPECT_THAT(watch(scene, scene.object->localPosition.x, 0.25f, 3), roughly({2, 4, 4}, 0.2f));
    scene.wait(1.4f);
    EXPECT_FALSE(scene.object);
}

TEST(Decorations, PicturesCycleFromTheSecond) {
    Rehearsal<type4Script> scene([](type4Script& icon) {
        icon.object().add<SpriteRenderer>();
        for (const char digit : {'0', '1', '2', '3', '4'})
            icon.type4SpirteList.emplace_back(std::string("pieces/fruit_") + digit);
    });
    std::string shown;
    while (shown.size() < 6) {
        // Each wait has to bring exactly one change of picture.
        scene.wait(0.52f);
        shown += scene.object->get<SpriteRenderer>()->sprite.name().back();
    }
    // The first picture shown is 1, not 0, and after 4 the row begins again at 0.
    EXPECT_EQ(shown, "123401");
}

TEST(Decorations, SparksRunRoundTheIconInOppositeDirections) {
    Rehearsal<type3Script> scene([](type3Script& icon) {
        for (auto* part : {&icon.type3Spark1, &icon.type3Spark2, &icon.MGIcon}) *part = icon.object().addChild("Part");
    });
    // A reference, so the later checks read where the spark is by then.
    const Vec3& first = scene.subject->type3Spark1->localPosition;
    scene.wait(1.5f);
    EXPECT_NEAR(first.x, -1.18, 0.05);
    EXPECT_NEAR(first.y, -0.42, 0.05);
    scene.wait(1.5f);
    // The second spark reaches this side 1.5 s after the first did, when the first is already
    // across.
    EXPECT_NEAR(scene.subject->type3Spark2->localPosition.x, -1.18, 0.05);
    EXPECT_NEAR(first.x, 1.13, 0.05);
    EXPECT_NEAR(first.y, 0.35, 0.05);
}

TEST(Decorations, TheSimpleOnesKeepTheirTimes) {
    {
        Rehearsal<type2script> flip;
        EXPECT_THAT(watch(flip, flip.object->localScale.y, 0.55f, 2), roughly({0, 1}, 0.05f));
    }
    {
        Rehearsal<NewLoadingAnim> dot;
        EXPECT_THAT(watch(dot, dot.object->localScale.x, 0.5f, 4), roughly({0.3f, 0.3f, 0.6f, 0.3f}, 0.05f));
    }
    {
        Rehearsal<ScaleOnEnable> pop;
        EXPECT_THAT(watch(pop, pop.object->opacity, 0.2f, 2), roughly({1, 0}, 0.01f));
    }
    {
        Rehearsal<ArrowAnim> arrow;
        EXPECT_THAT(watch(arrow, arrow.object->opacity, 1.48f, 2), roughly({0, 1}, 0.1f));
    }
    {
        Rehearsal<Rotate> coin;
        // The coin turns 100 degrees a second: 200 after 2 s, and 400 after 4 s, which reads as
        // 40.
        EXPECT_THAT(watch(coin, coin.object->localRotation.y, 2, 2), roughly({200, 40}, 2));
    }
    // The joint is the object itself, so the arm's swing shows in the angle that is watched.
    Rehearsal<ComboCharAnim> arm([](ComboCharAnim& anim) { anim.Ch_Joint = anim.object(); });
    EXPECT_THAT(watch(arm, arm.object->localRotation.z, 0.9f, 5), roughly({0, -10, 57, 60, 60}, 3));
}

TEST(Decorations, APanelScrollsAlongOneAxisOnly) {
    Rehearsal<ArrowPanelAnimation> scene([](ArrowPanelAnimation& panel) {
        panel.object().add<SpriteRenderer>().textureOffset.x = 0.25f;
        // Both directions are switched on, yet only y may scroll, and x has to keep the offset it
        // was given.
        panel.front = panel.backward = true;
    });
    scene.wait(0.5f);
    const Vec2 scroll = scene.object->get<SpriteRenderer>()->textureOffset;
    EXPECT_EQ(scroll.x, 0.25f);
    // Half a second moves the texture by half its size, so it scrolls one whole size a second.
    EXPECT_NEAR(scroll.y, -0.5, 0.05);
}

}  // namespace
}  // namespace tarnwick
