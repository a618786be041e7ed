/*
 * Writes four clips from the gestures of `ClipWriter`, on a rig that the caller has built. They
 * are returned as writers, so that a caller can still add to them, for example with `atEnd`.
 */
#include "scenes/characters/gestures.h"

namespace tarnwick::gestures {

using enum Channel;

ClipWriter idle(const Rig& rig) {
    return ClipWriter("Idle", 3.2f)
        .breathe(rig, 2)
        .sway(rig.head, Rotation, -3, 3)
        .sway(rig.arms.left, Rotation, 0, 6, 2)
        .sway(rig.arms.right, Rotation, 0, 6, 2)
        .blink(rig, 1.9f);
}

ClipWriter lookAround(const Rig& rig) {
    // The face slides a little ahead of the head, arriving at 0.3 s against 0.4 and at 1.9 against
    // 2.1. Both are back at 0 before the loop starts again.
    return ClipWriter("LookAround", 4.8f)
        .breathe(rig, 3)
        .keys(rig.head, Rotation, {{0, 0}, {0.4f, 9}, {1.6f, 9}, {2.1f, -8}, {3.2f, -8}, {3.7f, 0}})
        .keys(rig.face, X, {{0, 0}, {0.3f, -4}, {1.6f, -4}, {1.9f, 4}, {3.2f, 4}, {3.6f, 0}})
        .swing(rig.arms.right, Rotation, 122, 136, 4, {0.1f, 1.7f})
        .face(rig, Eyes::Open, Mouth::Round)
        .face(rig, Eyes::Open, Mouth::Smile, 1.8f)
        .blink(rig, 1.7f)
        .blink(rig, 4.1f);
}

ClipWriter wave(const Rig& rig) {
    return ClipWriter("Wave", 3.2f)
        .breathe(rig, 2)
        .swing(rig.arms.left, Rotation, 75, 118, 4, {0, 2})
        .swing(rig.torso, Rotation, -6, -3, 2, {0, 2})
        .swing(rig.head, Rotation, -8, -4, 2, {0, 2})
        .face(rig, Eyes::Open, Mouth::Open)
        .face(rig, Eyes::Open, Mouth::Smile, 2)
        .blink(rig, 2.5f);
}

ClipWriter jumpForJoy(const Rig& rig) {
    // The jumps move and squash `whole` while the breathing scales the torso, so the two share no
    // track.
    return ClipWriter("JumpForJoy", 2.6f)
        .breathe(rig, 2)
        .hop(rig.whole, 26, 2, {0, 1.3f})
        .swing(rig.arms, 70, 112, 2, {0, 1.5f})
        .swing(rig.legs, 0, 22, 2, {0, 1.3f})
        .face(rig, Eyes::Happy, Mouth::Open)
        .face(rig, Eyes::Open, Mouth::Smile, 1.7f);
}

}  // namespace tarnwick::gestures
