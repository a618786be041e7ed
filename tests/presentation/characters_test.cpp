/*
 * Puts each character on a stage, lets game time run and reads which clip its animator is in,
 * which parts are shown or how high it has got. Characters that choose at random are watched many
 * times, so that a rare choice or an unlucky moment turns up. The characters are reached through
 * static pointers or by a search of the scene, so a stage has to stand, and mostly has to have
 * stepped once, before a test touches them.
 */
#include "scenes/characters/cast_members.h"

#include <gmock/gmock.h>

#include <set>

#include "level/mascots.h"
#include "presentation/character_motions.h"
#include "rehearsal.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/level/level_parser.h"

namespace tarnwick {
namespace {

using testing::UnorderedElementsAre;

const std::string& clipOf(const Component& character) {
    return character.object().get<Animator>()->stateName();
}

TEST(Mascots, TheMonkeysRandomMoodsComeFromTheirOwnLists) {
    Stage stage([](Object& root) { addMonkey(root, {}, 100); });
    stage.step();
    const auto moods = [&](void (monkeyAnims::*pick)()) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i) {
            (*monkeyAnims::obj.*pick)();
            // The clip is read only after a step, which gives the animator the chance to act on
            // the pick.
            stage.step();
            seen.insert(clipOf(*monkeyAnims::obj));
        }
        return seen;
    };
    // The match is exact: a clip that never came up fails, and so does one from outside the list.
    // If the three are equally likely, 100 picks miss one with a chance of about 3 * (2/3)^100,
    // which is next to nothing.
    EXPECT_THAT(moods(&monkeyAnims::randomSmiles), UnorderedElementsAre("LookAround", "Wave", "JumpForJoy"));
    EXPECT_THAT(moods(&monkeyAnims::randomCries), UnorderedElementsAre("LookAround", "Wave", "Sleep"));
}

TEST(Mascots, TheMonkeyLeavesAGuardedLevel) {
    Stage stage([](Object& root) {
        // The flag is set before the monkey is added, so that it already holds when she starts.
        KovoLevelParserXML::isanimalRescueGame = true;
        addMonkey(root, {}, 100);
    });
    stage.wait(0.2f);
    EXPECT_EQ(monkeyAnims::obj->object().position().x, 45);
}

TEST(Mascots, ThePenguinPassesTheTimeByHimself) {
    Stage stage([](Object& root) { addPenguin(root, {}, 100); });
    std::set<std::string> seen;
    for (int second = 0; second < 200; ++second) {
        stage.wait(1);
        seen.insert(clipOf(*findComponent<PobbincharAnim>()));
    }
    EXPECT_THAT(seen, UnorderedElementsAre("Idle", "Clap", "LookAround", "Wave"));
}

TEST(Mascots, TheBearsMoodFollowsHisHealthUntilHeFalls) {
    Stage stage([](Object& root) { addGuardBear(root, {}, 100); });
    stage.step();
    FoxAnimss& bear = *FoxAnimss::mee;
    // A limit belongs to the mood below it: 71 still gloats and 70 glowers. Health 0 by itself
    // only keeps him reeling, and the fall comes from DieAnim.
    const std::pair<float, const char*> moods[]{
        {71, "Gloat"}, {70, "Glower"}, {50, "Wince"}, {30, "Reel"}, {0, "Reel"}};
    for (const auto& [health, clip] : moods) {
        Board::foxNumhealth = health;
        bear.changeAnim();
        stage.step();
        EXPECT_EQ(clipOf(bear), clip) << health;
    }
    EXPECT_FALSE(bear.dognew->isShown());
    bear.DieAnim();
    stage.wait(4);
    EXPECT_FALSE(bear.figure->isShown());
    EXPECT_TRUE(bear.dognew->isShown());
    EXPECT_EQ(bear.dognew->localPosition.y, -2);
}

void addPetsAndPictures(PetAnimation& pets) {
    pets.Pet_One = addFrog(pets.object(), {}, 40).get<Animator>();
    pets.Pet_Two = addChick(pets.object(), {}, 40).get<Animator>();
    // Names the pictures by their number, from 1, so that a test can tell by name which one is
    // shown.
    for (int number = 1; number <= 8; ++number) pets.Bgs.emplace_back(pets.object().addChild(std::to_string(number)));
}

TEST(Pets, TakeTurnsWithARestBetween) {
    Rehearsal<PetAnimation> scene(addPetsAndPictures);
    std::string turns;
    for (int second = 0; second < 20; ++second) {
        turns += scene.subject->Pet_One->enabled() ? "1" : "";
        turns += scene.subject->Pet_Two->enabled() ? "2" : "";
        // Keeps the string at one character a second. A second in which neither pet is enabled
        // adds nothing and gets a dot.
        turns.resize(second + 1, '.');
        scene.wait(1);
    }
    // The first pet plays for five seconds and the second for four, with four seconds of rest
    // after each turn.
    EXPECT_EQ(turns, "11111....2222....111");
}

TEST(Pets, TheLevelsNumberPicksOneBackgroundOrNone) {
    // A number past the last picture takes the last, so 12 shows 8, while 0 and below show none.
    for (const auto& [number, expected] : {std::pair{3, "3"}, {12, "8"}, {0, ""}, {-1, ""}}) {
        Rehearsal<PetAnimation> scene([number](PetAnimation& pets) {
            // Set before the component starts, along with the pictures that the number chooses
            // from.
            PetAnimation::Bgindex = number;
            addPetsAndPictures(pets);
        });
        std::string shown;
        // Joins the names of all the shown pictures, so a second one on show would fail as well.
        for (const auto& picture : scene.subject->Bgs) shown += picture->isShown() ? picture->name : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST(Characters, TheMapsWalkerNeverPausesWithHerEyesShut) {
    Stage stage([](Object& root) { addMapWalker(root, {}, 100); });
    stage.step();
    const Animator& clip = *findComponent<LS_CharAnim>()->Char;
    const Object& eyes = *findObject("eyes_open");
    for (int blink = 0; blink < 200; ++blink) {
        stage.until([&] { return eyes.localScale.y < 0.5f; }, "a blink", 3.1f);
        stage.until([&] { return !clip.enabled(); }, "the pause", 1);
        // Checked at the very step at which the clip is found paused. The many rounds try the
        // pause against many moments of a blink.
        ASSERT_EQ(eyes.localScale.y, 1);
    }
}

TEST(Characters, TheCheerGoesOnAfterTheResultPagesStopAndStart) {
    Stage stage([](Object& root) { addCheeringMonkey(root, {}, 100); });
    stage.step();
    const auto jumps = [&] {
        float highest = 0;
        // Looks at every step of one second, since a single look could find the monkey on the
        // ground between two jumps.
        for (int i = 0; i < stepsPerSecond; ++i) {
            stage.step();
            highest = std::max(highest, findObject("Whole")->localPosition.y);
        }
        return highest > 0;
    };
    stage.wait(0.9f);
    MainCharacter::Instance()->StopAnimation();
    stage.wait(0.1f);
    // The restart comes only 0.1 s after the stop, so what the stop leaves unfinished must not end
    // the new cheer.
    MainCharacter::Instance()->StartAnimation();
    stage.wait(5);
    EXPECT_TRUE(jumps());
    MainCharacter::Instance()->StopAnimation();
    // Gives a jump that is under way time to land before the next look.
    stage.wait(1);
    EXPECT_FALSE(jumps());
}

}  // namespace
}  // namespace tarnwick
