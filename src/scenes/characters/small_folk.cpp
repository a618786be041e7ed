#include "presentation/button_anims.h"
#include "presentation/character_motions.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/clip_writer.h"

namespace tarnwick {
namespace {

using enum Channel;

// The clip ends at rest, which is the pose that the pet holds while the other has its turn.
void takeTurns(Object& pet, ClipWriter& clip) {
    auto& handOver = pet.add<AfterAnimation>();
    pet.add<Animator>().addState(clip.atEnd([&handOver] { handOver.AnimDone(); }));
}

// Sets its character dancing each time it is shown, and stops it when it is hidden.
// The first time waits for the character to have found its parts, which it does as it starts.
template <class Character>
class DancesWhileShown : public Component {
    void onStart() override {
        started_ = true;
        onEnable();
    }
    void onEnable() override {
        if (started_) object().template get<Character>()->StartAnimation();
    }
    void onDisable() override { object().template get<Character>()->StopAnimation(); }

    bool started_ = false;
};

ButtonAnims& addMotion(Object& part, AnimType kind, float amount, float time, float wait = 0) {
    auto& motion = part.add<ButtonAnims>();
    motion.TargetAnim = kind;
    motion.Amount = amount;
    motion.TargetTime = time;
    motion.WaitTimeToLoop = wait;
    return motion;
}

}  // namespace

Object& addDancingChick(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "DancingChick", at);
    Object& body = addPart(addFigure(character, heightPx), "chick");
    addPart(body, "chick_eyes", {0, 114}).name = "eyes";
    const Pair wings = addPair(body, "chick_wing", {62, 84});
    addMotion(body, AnimType::UPDOWN, 40, 0.45f, 0.05f);
    for (const auto& wing : {wings.left, wings.right}) addMotion(*wing, AnimType::ROTATE, 55, 0.25f);
    character.add<CharacterLevelComplete>();
    character.add<DancesWhileShown<CharacterLevelComplete>>();
    return character;
}

Object& addDancingFrog(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "DancingFrog", at);
    Object& figure = addFigure(character, heightPx);
    Object& body = addPart(figure, "frog");
    Object& eyes = addPart(body, "frog_eyes", {0, 136});
    addMotion(body, AnimType::BOUNCE, 30, 0.6f, 0.25f);
    addMotion(eyes, AnimType::ZOOMINOUT, 0.15f, 0.4f, 0.45f);
    addMotion(figure, AnimType::ROTATE, 8, 1.7f);
    character.add<LevelCompleteCharacterAnim>();
    character.add<DancesWhileShown<LevelCompleteCharacterAnim>>();
    return character;
}

Object& addFrog(Object& parent, ui::Place at, float heightPx) {
    Object& pet = ui::group(parent, "Frog", at);
    Object& figure = addFigure(pet, heightPx);
    Object& body = addPart(figure, "frog");
    Object& eyes = addPart(body, "frog_eyes", {0, 136});
    const float leap = heightPx * pet.unitsPerPixel();
    takeTurns(pet, ClipWriter("Leap", 4.4f)
                       .hop(body, 70, 2, {0.2f, 1.6f})
                       .hop(body, 70, 2, {2.6f, 4})
                       .keys(figure, X, {{0.3f, 0}, {1.5f, leap, Ease::Linear}, {2.7f, leap}, {3.9f, 0, Ease::Linear}})
                       .blink(eyes, 1.8f)
                       .blink(eyes, 2.2f));
    return pet;
}

Object& addChick(Object& parent, ui::Place at, float heightPx) {
    Object& pet = ui::group(parent, "Chick", at);
    Object& body = addPart(addFigure(pet, heightPx), "chick");
    Object& eyes = addPart(body, "chick_eyes", {0, 114});
    const Pair wings = addPair(body, "chick_wing", {62, 84});
    takeTurns(pet, ClipWriter("Flutter", 4)
                       .swing(body, Rotation, 14, -14, 2, {0, 1.6f})
                       .blink(eyes, 1.7f)
                       .hop(body, 80, 2, {2, 3.7f})
                       .swing(wings, 30, 105, 7, {2, 3.7f}));
    return pet;
}

Object& addMapWalker(Object& parent, ui::Place at, float heightPx) {
    constexpr float heightWithoutEars = 0.8f;
    // LS_CharAnim runs the clip a second at a time. Just short of that, it is held on the same frame every time.
    constexpr float clipLength = 0.995f;

    Object& character = ui::group(parent, "MapWalker", at);
    // The breathing has an object to itself, which leaves the character's scale to the map.
    Object& breather = character.addChild("Breath");
    const Rig rig = addRig(breather, {.name = "rabbit", .hasEars = true}, heightPx * heightWithoutEars);
    auto& animator = character.add<Animator>();
    animator.addState(ClipWriter("Greet", clipLength)
                          .blink(rig, 0.4f)
                          .swing(rig.ears, -16, 4, 2, {0.1f, 0.9f})
                          .swing(rig.arms.right, Rotation, 80, 115, 2, {0.05f, 0.95f})
                          .swing(rig.head, Rotation, 5, 5, 1, {0.05f, 0.95f}));
    breather.add<LS_CharAnim>().Char = animator;
    return character;
}

}  // namespace tarnwick
