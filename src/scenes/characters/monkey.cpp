/*
 * Builds three monkeys from one species. The one with `monkeyAnims` has six clips on a single rig,
 * chosen by its Animator's parameter. The sad one has just the crying clip, and the cheering one
 * divides its motion between `ButtonAnims` for the limbs, head and body and a clip for breath and
 * face. The clips with a snore or tears add those to the rig while being written, so they are to
 * be written once per rig.
 */
#include "level/mascots.h"
#include "presentation/button_anims.h"
#include "presentation/character_motions.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/gestures.h"

namespace tarnwick {
namespace {

using enum Channel;

const Species monkey{.name = "monkey", .hasTail = true};

Clip doze(const Rig& rig) {
    // The snore hangs on `whole`, so the nodding head does not carry it. Its two drifts take 1.4 s
    // each and begin and end unseen.
    Object& snore = addProp(*rig.whole, "snore", {-62, 165});
    return ClipWriter("Sleep", 2.8f)
        .face(rig, Eyes::Shut, Mouth::Round)
        .sway(rig.torso, ScaleY, 0.95f, 1.02f)
        .sway(rig.head, Rotation, -15, -9)
        .hold(rig.head, Y, -4)
        .hold(rig.arms.left, Rotation, -34)
        .hold(rig.arms.right, Rotation, -34)
        .sway(rig.tail, Rotation, -26, -20)
        .drift(snore, {-22, 40}, 2);
}

Clip cry(const Rig& rig) {
    const Pair tears = addPair(*rig.head, "tear", {36, 44}, 35);
    // `addPair` makes visible parts, and the tears can share a rig with clips that have no tracks
    // for them, so they must start unseen.
    tears.left->opacity = tears.right->opacity = 0;
    // The wail, from 1.8 to 3.8 s, lies within the sobs. Five falls on the left take 0.88 s each
    // and four on the right 1.1 s, so the tears drop out of step. The left one is mirrored, so the
    // same travel takes both outwards.
    return ClipWriter("Cry", 4.4f)
        .face(rig, Eyes::Sad, Mouth::Sad)
        .face(rig, Eyes::Hurt, Mouth::Wail, 1.8f)
        .face(rig, Eyes::Sad, Mouth::Sad, 3.8f)
        .blink(rig, 0.9f)
        .swing(rig.torso, ScaleY, 0.95f, 1.01f, 5, {1.7f, 3.9f})
        .sway(rig.head, Rotation, -5, 5, 2)
        .swing(rig.arms, -190, -176, 4, {1.7f, 3.9f})
        .sway(rig.tail, Rotation, -34, -26, 2)
        .drift(tears.left, {26, -50}, 5)
        .drift(tears.right, {26, -50}, 4);
}

// A stop freezes the tweens of the component's own object, so it sits apart and the part finishes its motion.
void cheerWith(Object& part, AnimType motion, float amount, float time = 0.5f) {
    auto& anim = part.addChild("Cheer").add<ButtonAnims>();
    anim.TargetObj = part;
    anim.TargetAnim = motion;
    anim.Amount = amount;
    anim.TargetTime = time;
    anim.IsDefault = true;
}

}  // namespace

Object& addMonkey(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "Monkey", at);
    const Rig rig = addRig(character, monkey, heightPx);
    auto& animator = character.add<Animator>();
    animator.addState(gestures::idle(rig), monkeyAnims::parameter, monkeyAnims::Idle1);
    animator.addState(gestures::lookAround(rig), monkeyAnims::parameter, monkeyAnims::Idle2);
    animator.addState(gestures::wave(rig), monkeyAnims::parameter, monkeyAnims::Hello);
    animator.addState(doze(rig), monkeyAnims::parameter, monkeyAnims::Sleep);
    animator.addState(cry(rig), monkeyAnims::parameter, monkeyAnims::Cry);
    animator.addState(gestures::jumpForJoy(rig), monkeyAnims::parameter, monkeyAnims::Smile);
    character.add<monkeyAnims>();
    return character;
}

Object& addCheeringMonkey(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "CheeringMonkey", at);
    const Rig rig = addRig(character, monkey, heightPx);
    addPart(*rig.head, "party_hat", {24, 98}).localRotation.z = -20;
    rig.head->localRotation.z = -6;
    for (const auto& arm : {rig.arms.left, rig.arms.right}) {
        arm->localRotation.z = 92;
        cheerWith(*arm, AnimType::ROTATE, 40);
    }
    for (const auto& leg : {rig.legs.left, rig.legs.right}) cheerWith(*leg, AnimType::ROTATE, 20);
    cheerWith(*rig.whole, AnimType::UPDOWN, 20);
    cheerWith(*rig.head, AnimType::ROTATE, 12, 1.05f);
    character.add<MainCharacter>();
    // This clip works on torso, tail, eyes and mouths, none of which is given to `cheerWith`, so
    // the two kinds of motion do not meet on one part.
    character.add<Animator>().addState(ClipWriter("Beam", 3.2f)
                                           .breathe(rig, 3)
                                           .face(rig, Eyes::Happy, Mouth::Open)
                                           .face(rig, Eyes::Open, Mouth::Open, 1.6f)
                                           .blink(rig, 2.4f));
    return character;
}

Object& addSadMonkey(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "SadMonkey", at);
    // A copy, as `monkey` is shared. The sad face becomes the resting one, there before the clip
    // sets its own.
    Species sad = monkey;
    sad.eyes = Eyes::Sad;
    sad.mouth = Mouth::Sad;
    character.add<Animator>().addState(cry(addRig(character, sad, heightPx)));
    return character;
}

}  // namespace tarnwick
