/*
 * Builds a penguin in two forms. The logo mascot plays the moonwalk once, reports its end through
 * a callback and waves when its parameter says so. The other has seven clips, and the end of each
 * calls a method of the `PobbincharAnim` on the same object.
 */
#include "level/mascots.h"
#include "scenes/characters/cast_members.h"
#include "scenes/characters/gestures.h"

namespace tarnwick {
namespace {

using enum Channel;

// Without a mouth the rig's mouth parts stay null, so the `Mouth` given to `face` has no effect
// here.
const Species penguin{.name = "penguin", .shoulder = 31, .hasMouth = false};

// He faces right and glides backwards to his place from `distance` away.
ClipWriter moonWalk(const Rig& rig, float distance) {
    constexpr Span walk{0, 1.6f};
    // The legs are mirrored, so equal angles scissor them. The hop begins at 1.5 s, before the
    // walk is over, but it moves `whole` while the glide moves `figure`. The arms come to rest at
    // 1.6 s, just where their next swing sets out.
    return ClipWriter("MoonWalk", 2)
        .once()
        .keys(rig.figure, X, {{0, distance}, {walk.until, 0, Ease::OutSine}})
        .swing(rig.legs.left, Rotation, -24, 20, 3, walk)
        .swing(rig.legs.right, Rotation, -24, 20, 3, walk)
        .swing(rig.torso, Rotation, -9, -4, 6, walk)
        .swing(rig.head, X, 7, -1, 6, walk)
        .swing(rig.face, X, 4, 4, 1, walk)
        .swing(rig.arms.left, Rotation, 0, 40, 3, walk)
        .swing(rig.arms.right, Rotation, 125, 110, 3, walk)
        .hop(rig.whole, 24, 1, {1.5f, 2})
        .swing(rig.arms, 90, 100, 1, {walk.until, 2})
        .face(rig, Eyes::Open, Mouth::Smile)
        .face(rig, Eyes::Happy, Mouth::Open, walk.until);
}

ClipWriter clap(const Rig& rig, std::string name) {
    return ClipWriter(std::move(name), 1.8f)
        .swing(rig.arms, -20, -66, 4, {0, 1.8f})
        .sway(rig.head, Rotation, -5, 5, 2)
        .face(rig, Eyes::Happy, Mouth::Open);
}

ClipWriter point(const Rig& rig) {
    return ClipWriter("Point", 2)
        .swing(rig.arms.left, Rotation, 62, 74, 3, {0, 2})
        .swing(rig.torso, Rotation, 7, 9, 3, {0, 2})
        .swing(rig.face, X, -4, -4, 1, {0, 2});
}

}  // namespace

Object& addLogoMascot(Object& parent, ui::Place at, float heightPx, std::function<void()> moonWalkEnded) {
    Object& character = ui::group(parent, "LogoMascot", at);
    const Rig rig = addRig(character, penguin, heightPx);
    // Half the design width plus half the height, in the character's units: from the middle of the
    // screen, that puts him half his height past the right edge.
    const float offScreen = (designSize.x + heightPx) / 2 * character.unitsPerPixel();
    auto& animator = character.add<Animator>();
    animator.addState(moonWalk(rig, offScreen).atEnd(std::move(moonWalkEnded)));
    animator.addState(gestures::wave(rig), PobbincharAnim::parameter, PobbincharAnim::Idle);
    // Keeps the condition of the Idle state unmet until the parameter is changed.
    animator.setInteger(PobbincharAnim::parameter, PobbincharAnim::MoonWalking);
    return character;
}

Object& addPenguin(Object& parent, ui::Place at, float heightPx) {
    Object& character = ui::group(parent, "Penguin", at);
    const Rig rig = addRig(character, penguin, heightPx);
    auto& animator = character.add<Animator>();
    auto& control = character.add<PobbincharAnim>();
    const auto act = [&](PobbincharAnim::Act number, ClipWriter clip, void (PobbincharAnim::*ended)()) {
        // `control` is held by reference, as it lives on the same character as the Animator;
        // `ended` is copied, since the parameter is gone by the time the clip ends.
        animator.addState(clip.atEnd([&control, ended] { (control.*ended)(); }), PobbincharAnim::parameter, number);
    };
    using enum PobbincharAnim::Act;
    act(Idle, gestures::idle(rig), &PobbincharAnim::RandomAnim);
    act(Clap, clap(rig, "Clap"), &PobbincharAnim::ClapEnded);
    act(Watch, gestures::lookAround(rig), &PobbincharAnim::WatchEnded);
    act(Hint, point(rig), &PobbincharAnim::HintAnimEnded);
    act(JumpClap, clap(rig, "JumpAndClap").hop(rig.whole, 30, 3, {0, 1.8f}), &PobbincharAnim::JumpAndClapEnded);
    // With no distance to cover, he walks on the spot.
    act(MoonWalking, moonWalk(rig, 0), &PobbincharAnim::MoonWalkEnded);
    act(Hello, gestures::wave(rig), &PobbincharAnim::HelloEnded);
    return character;
}

}  // namespace tarnwick
