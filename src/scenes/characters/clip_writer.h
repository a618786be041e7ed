#pragma once

#include "platform/tween/animator.h"
#include "scenes/characters/rig.h"

namespace tarnwick {

// A stretch of a clip, in seconds.
struct Span {
    float from, until;
};

// Writes a looping clip as a list of gestures:
//
//     ClipWriter("Hello", 3).swing(rig.arms.right, Channel::Rotation, 90, 125, 4, {0, 2}).blink(rig, 2.5f)
//
// Gestures on one channel of one part follow one another, and must be written in order of time.
class ClipWriter {
public:
    ClipWriter(std::string name, float length) : clip_{.name = std::move(name), .length = length, .loop = true} {}

    ClipWriter& keys(Ref<Object> part, Channel channel, const std::vector<Keyframe>& frames);
    ClipWriter& hold(Ref<Object> part, Channel channel, float value) { return keys(part, channel, {{0, value}}); }
    // From `a` to `b` and back, so many times, all through the clip.
    ClipWriter& sway(Ref<Object> part, Channel channel, float a, float b, int times = 1);
    // The same within a span, setting out from rest and returning to it.
    ClipWriter& swing(Ref<Object> part, Channel channel, float a, float b, int times, Span span);
    ClipWriter& swing(const Pair& parts, float a, float b, int times, Span span);
    // Jumps, with a crouch before each and a stretch in the air.
    ClipWriter& hop(Ref<Object> part, float height, int times, Span span);
    // A prop appears, travels and fades, so many times through the clip.
    ClipWriter& drift(Ref<Object> prop, Vec2 travel, int times = 1);

    ClipWriter& breathe(const Rig& rig, int times = 1);
    ClipWriter& blink(Ref<Object> eyes, float time);
    ClipWriter& blink(const Rig& rig, float time);
    // Wears this face from then on.
    ClipWriter& face(const Rig& rig, Eyes eyes, Mouth mouth, float time = 0);

    ClipWriter& atEnd(std::function<void()> call);
    ClipWriter& once();

    operator Clip() const { return clip_; }

private:
    Clip clip_;
};

}  // namespace tarnwick
