/*
 * Builds a guard bear whose Animator picks one of five clips by the `FoxAnimss` parameter. The
 * clips are written against the parts of one rig, so the rig and the worn cap come first and the
 * clips afterwards. A second figure, in a fixed beaten pose, and a loose cap are built beside it
 * and handed to `FoxAnimss` together with the standing figure.
 */
#include "level/mascots.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/clip_writer.h"

namespace tarnwick {
namespace {

using enum Channel;

const Species bear{.name = "bear", .shoulder = 35, .eyes = Eyes::Cross, .mouth = Mouth::Sad};
// The name is the same, so the pictures are too; only the resting face differs.
const Species beatenBear{.name = "bear", .shoulder = 35, .eyes = Eyes::Dizzy, .mouth = Mouth::Wail};

constexpr Vec2 capOnHead{0, 98};
// The depths that the fall ends on. The two objects begin there and hold their pictures back at the bear's own depth,
// so that neither sinks behind the panel nor comes out before a popup.
constexpr float fallenDepth = 11;
constexpr float fallenCapDepth = -57;

Clip gloat(const Rig& rig) {
    constexpr Span laugh{1.4f, 3.2f};
    return ClipWriter("Gloat", 3.4f)
        .face(rig, Eyes::Cross, Mouth::Smile)
        .face(rig, Eyes::Happy, Mouth::Open, laugh.from)
        .face(rig, Eyes::Cross, Mouth::Smile, laugh.until)
        .blink(rig, 0.6f)
        .swing(rig.torso, ScaleY, 1.05f, 0.97f, 5, laugh)
        .swing(rig.arms, -48, -30, 5, laugh)
        .sway(rig.head, Rotation, -4, 6);
}

Clip glower(const Rig& rig) {
    return ClipWriter("Glower", 3)
        .breathe(rig, 2)
        .hold(rig.arms.left, Rotation, -82)
        .hold(rig.arms.right, Rotation, -94)
        .sway(rig.legs.right, Rotation, 0, 16, 6)
        .sway(rig.face, X, -3, 3)
        .blink(rig, 2.2f);
}

// He reels from a blow, the harder the weaker he is, and then shakes his fist.
Clip flinch(const Rig& rig, Object& cap, std::string name, float force, Eyes afterwards) {
    // With a force of 1 he rocks between -6 and 3, with 2 between -12 and 6. The left arm takes
    // part in the blow and then shakes the fist on the same track, so the fist may not start
    // before 0.8 s or its keys would be out of order.
    constexpr Span blow{0, 0.8f};
    return ClipWriter(std::move(name), 2.2f)
        .face(rig, Eyes::Hurt, Mouth::Wail)
        .face(rig, afterwards, Mouth::Sad, blow.until)
        .swing(rig.whole, Rotation, -6 * force, 3 * force, 2, blow)
        .swing(rig.arms, 50 * force, 30 * force, 2, blow)
        .swing(cap, Y, 10 * force, 4 * force, 1, blow)
        .swing(rig.arms.left, Rotation, 95, 120, 3, {1, 2.1f});
}

Clip stagger(const Rig& rig, Object& cap) {
    ClipWriter clip("Stagger", 1.6f);
    // The stars start at opposite ends of one slanting line, (-62, -10) and (62, 10), and change
    // places and back twice in the clip. As props they begin unseen, so the clip has to give them
    // their opacity.
    for (const float side : {-1.f, 1.f}) {
        Object& star = addProp(*rig.head, "star", {0, 112});
        clip.hold(star, Opacity, 1).sway(star, X, 62 * side, -62 * side, 2).sway(star, Y, 10 * side, -10 * side, 2);
    }
    return clip.face(rig, Eyes::Dizzy, Mouth::Wail)
        .sway(rig.whole, Rotation, -7, 7)
        .sway(rig.head, Rotation, 9, -9)
        .sway(rig.arms.left, Rotation, 50, 5)
        .sway(rig.arms.right, Rotation, 5, 50)
        .hold(cap, Rotation, -18);
}

Object& addFallingBear(Object& character, float heightPx) {
    Object& falling = character.addChild("FallingBear", {0, 0, fallenDepth});
    const Rig rig = addRig(falling, beatenBear, heightPx);
    // Cancels the parent's depth: 11 - 11 puts the picture at the bear's own depth of 0.
    rig.figure->localPosition.z = -fallenDepth;
    rig.figure->find("shadow")->setActive(false);
    for (const auto& arm : {rig.arms.left, rig.arms.right}) arm->localRotation.z = 115;
    for (const auto& leg : {rig.legs.left, rig.legs.right}) leg->localRotation.z = 35;
    return falling;
}

// A second cap, over the one that he wears but free of the figure, so that it can fall by itself.
Object& addLooseCap(Object& character, const Object& worn, float scale) {
    Object& cap = character.addChild("LooseCap", character.toLocal(worn.position()));
    // The worn cap is sized by the figure's scale, but this one hangs outside the figure, so the
    // scale goes into its pixel size instead.
    cap.setUnitsPerPixel(worn.unitsPerPixel() * scale);
    cap.localPosition.z = fallenCapDepth;
    // -57 + 56.9 leaves the picture at -0.1, just in front of the bear.
    addPart(cap, "bear_cap").localPosition.z = -fallenCapDepth - 0.1f;
    return cap;
}

}  // namespace

Object& addGuardBear(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "GuardBear", at);
    const Rig rig = addRig(character, bear, heightPx);
    Object& cap = addPart(*rig.head, "bear_cap", capOnHead);

    auto& animator = character.add<Animator>();
    animator.addState(gloat(rig), FoxAnimss::parameter, FoxAnimss::Happy);
    animator.addState(glower(rig), FoxAnimss::parameter, FoxAnimss::Idle);
    animator.addState(flinch(rig, cap, "Wince", 1, Eyes::Cross), FoxAnimss::parameter, FoxAnimss::Hit1);
    animator.addState(flinch(rig, cap, "Reel", 2, Eyes::Sad), FoxAnimss::parameter, FoxAnimss::Hit2);
    animator.addState(stagger(rig, cap), FoxAnimss::parameter, FoxAnimss::Hit3);

    auto& guard = character.add<FoxAnimss>();
    guard.figure = rig.figure;
    guard.dognew = addFallingBear(character, heightPx);
    guard.cap = addLooseCap(character, cap, rig.figure->localScale.x);
    return character;
}

}  // namespace tarnwick
