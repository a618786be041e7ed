/*
 * Rehearses one effect component at a time: a setup function fills in its fields before it starts,
 * then the test moves time on and looks at the object's scale, opacity, place or life. Many
 * effects are shown again in the middle of their run, because they are reused, and must then begin
 * from their rest state and not from where they were interrupted. The last tests check the curve
 * and the timing of a piece's flight.
 */
#include "level/effects.h"

#include <gmock/gmock.h>

#include "platform/scene/collider.h"
#include "presentation/lights.h"
#include "rehearsal.h"
#include "rules/engine/display/arc_flight.h"

namespace tarnwick {
namespace {

TEST(Effects, TheWheelsSpawnerMakesFourAShowingAndNeverItsLastEffect) {
    // Declared before the scene because the effects' functions hold a reference to it for as long
    // as the scene lives.
    std::string made;
    Rehearsal<EffectInstanceSpinwheel> scene([&](EffectInstanceSpinwheel& spawner) {
        for (const char name : {'a', 'b', 'c', 'd'})
            spawner.Effects.push_back({"Effect", [&made, name](Object&) { made += name; }});
    });
    for (int showing = 1; showing < 10; ++showing) {
        scene.wait(3);
        scene.showAgain();
    }
    scene.wait(3);
    // Nine repeats and the first showing make ten, at four effects each.
    EXPECT_EQ(made.size(), 40u);
    EXPECT_THAT(made, testing::Not(testing::HasSubstr("d")));
}

TEST(Effects, AReusedFlashStartsAfresh) {
    Rehearsal<horizontalAnimScript> scene;
    // Shown again once after the flash is over and once in the middle of it. Both times the scale
    // must be back at 1.
    for (const float shownFor : {1.f, 0.15f}) {
        scene.wait(shownFor);
        scene.showAgain();
        EXPECT_EQ(scene.object->localScale, Vec3(1));
    }
    scene.wait(0.18f);
    EXPECT_EQ(scene.object->opacity, 1);
    scene.wait(0.3f);
    EXPECT_EQ(scene.object->opacity, 0);
    EXPECT_EQ(scene.object->localScale, Vec3(2.2f, 4, 1));

    // From here the object shrinks to nothing in x and y and stays opaque, where the flash before
    // it grew and faded.
    scene.subject->init();
    scene.wait(0.15f);
    EXPECT_EQ(scene.object->localScale, Vec3(0, 0, 1));
    EXPECT_EQ(scene.object->opacity, 1);
}

TEST(Effects, ALightKeepsItsPaceAfterBeingShownAgainAndCanBePutOut) {
    Rehearsal<LightsEffect> scene;
    scene.wait(1);
    scene.showAgain();
    for (int blink = 0; blink < 5; ++blink) {
        scene.until([&] { return scene.object->opacity == 0; }, "dark", 0.4f);
        scene.until([&] { return scene.object->opacity == 1; }, "light", 0.4f);
    }
    scene.subject->stopeffect();
    // Leaves time for the light to go out, after which its object is inactive too.
    scene.wait(0.25f);
    EXPECT_EQ(scene.object->opacity, 0);
    EXPECT_FALSE(scene.object->activeSelf());
}

TEST(Effects, GemsFlyOutToTheirPlacesAndVanish) {
    Rehearsal<objecthrowing> scene([](objecthrowing& burst) {
        // The place given here is the goal of the flight, since the gem is found there again after
        // a second.
        burst.Gems = {burst.object().addChild("Gem", {2, 1, 0})};
        burst.Gems[0]->setActive(false);
    });
    const Object& gem = *scene.subject->Gems[0];
    scene.wait(1);
    EXPECT_TRUE(gem.isShown());
    EXPECT_EQ(gem.localPosition, Vec3(2, 1, 0));
    scene.wait(1);
    EXPECT_FALSE(gem.isShown());
}

TEST(Effects, DustRisesForThreeSecondsAfterAContact) {
    Rehearsal<Dust> scene([](Dust& dust) {
        dust.object().add<Collider>();
        dust.object().add<Trigger>();
        dust.object().add<ParticleSystem>();
        dust.leaf = dust.object().addChild("Leaves").add<ParticleSystem>();
        // Off to begin with, so that dust seen at 2.9 s can come only from the contact.
        dust.leaf->emitting = false;
    });
    // Neither object is given a position, so the foot touches the dust from the start.
    sceneRoot().addChild("Foot").add<Collider>();
    scene.wait(2.9f);
    EXPECT_TRUE(scene.subject->leaf->emitting);
    scene.wait(0.3f);
    EXPECT_FALSE(scene.subject->leaf->emitting);
}

TEST(Effects, AnEffectIsDestroyedWhenItsClipsAreComplete) {
    Rehearsal<SR_LifeSpan> scene([](SR_LifeSpan& effect) {
        auto& animator = effect.object().add<Animator>();
        for (const char* name : {"Waiting", "Playing", "Complete"}) animator.addState({.name = name});
        // The test never sets StartEffect. The component has to do so itself, or the animator
        // would stay in Waiting and the effect would never be destroyed.
        animator.addTransition({.from = "Waiting", .to = "Playing", .parameter = "StartEffect", .value = 1});
        animator.addTransition({.from = "Playing", .to = "Complete", .atClipEnd = true});
    });
    scene.wait(0.9f);
    EXPECT_TRUE(scene.object);
    scene.wait(0.2f);
    EXPECT_FALSE(scene.object);
}

TEST(Effects, AShortSlideIsSlowerToo) {
    Rehearsal<Anims> scene([](Anims& slide) {
        slide.Speed = 4;
        slide.TimetoTravel = 0.25f;
        // Puts the slide on y, and x has to stay at 0.
        slide.IsVertical = true;
    });
    scene.wait(1);
    EXPECT_NEAR(scene.object->localPosition.y, 15, 1);
    EXPECT_EQ(scene.object->localPosition.x, 0);
}

TEST(Effects, AHammerShownAgainInMidSwingStillEndsOnItsOwnAngle) {
    Rehearsal<HammerAnimation> scene([](HammerAnimation& hammer) { hammer.object().localRotation.z = 10; });
    scene.wait(0.1f);
    scene.showAgain();
    // The swing starts 60 degrees below the object's own angle: 10 - 60 = -50. Measured from the
    // angle reached in mid-swing it would start elsewhere, and the hammer would come to rest
    // askew.
    EXPECT_EQ(scene.object->localRotation.z, -50);
    scene.wait(1.1f);
    EXPECT_EQ(scene.object->localRotation.z, 10);
}

TEST(ArcFlight, DipsOnlyBeforeAClimbAndNeverFar) {
    // The second point lies a twelfth of the way along x, 6 / 12 = 0.5, and dips by a twelfth of
    // the climb, 3 / 12 = 0.25. A climb of 30 would give 2.5 but is held at 1.5, and a descent
    // does not dip at all.
    EXPECT_EQ(PerabolicPath::Path({0, 0, 0}, {6, 3, 0}, true)[1], Vec3(0.5f, -0.25f, -1));
    EXPECT_EQ(PerabolicPath::Path({0, 0, 0}, {6, 30, 0}, true)[1], Vec3(0.5f, -1.5f, -1));
    EXPECT_EQ(PerabolicPath::Path({0, 5, 0}, {6, 0, 0}, true)[1], Vec3(0.5f, 5, -1));
    EXPECT_EQ(PerabolicPath::Path({-9, 0, 0}, {3, 6, 0}, false)[1], Vec3(-3, -1.5f, 0));
}

TEST(ArcFlight, TakesItsTimeFromItsLengthAndSwellsAtTheEnd) {
    Stage stage;
    stage.step();
    Object& piece = sceneRoot().addChild("Piece");
    // The way is 10 long, from the origin to (6, 8). The piece has its plain size at 0.18 s and is
    // there, swollen, by 0.53 s.
    PerabolicPath::FollowTarget(piece, MovePath::Perabolic, {6, 8, 0}, 1.75f);
    stage.wait(0.18f);
    EXPECT_EQ(piece.localScale.x, 1);
    stage.wait(0.35f);
    EXPECT_EQ(piece.position(), Vec3(6, 8, -1));
    EXPECT_GT(piece.localScale.x, 1.17f);
}

}  // namespace
}  // namespace tarnwick
