/*
 * Turns gestures into keyframes on the tracks of a single clip. Those that move or change a part
 * come down to `keys`, which finds or makes the track for a part and channel and appends to it.
 * Nothing is sorted, so calls that share a track must follow time. Faces work through opacity and
 * blinks through vertical scale, so these two may be written in either order.
 */
#include "scenes/characters/clip_writer.h"

#include <algorithm>

namespace tarnwick {
namespace {

float restOf(Channel channel) {
    return channel == Channel::X || channel == Channel::Y || channel == Channel::Rotation ? 0 : 1;
}

// Calls `write` with the start and the length of each of so many equal parts of the span.
void divide(Span span, int parts, const auto& write) {
    const float length = (span.until - span.from) / static_cast<float>(parts);
    for (int i = 0; i < parts; ++i) write(span.from + length * static_cast<float>(i), length);
}

}  // namespace

ClipWriter& ClipWriter::keys(Ref<Object> part, Channel channel, const std::vector<Keyframe>& frames) {
    if (!part) return *this;  // Not every species has every part.
    const auto same = [&](const Track& track) { return track.part == part && track.channel == channel; };
    const auto found = std::ranges::find_if(clip_.tracks, same);
    Track& track = found != clip_.tracks.end() ? *found : clip_.tracks.emplace_back(Track{part, channel});
    track.keys.insert(track.keys.end(), frames.begin(), frames.end());
    return *this;
}

ClipWriter& ClipWriter::sway(Ref<Object> part, Channel channel, float a, float b, int times) {
    // Each cycle ends on `a`, where the clip began, so the loop closes without a jump. Twice
    // through 3.2 s gives `a` at 0, 1.6 and 3.2 and `b` at 0.8 and 2.4.
    hold(part, channel, a);
    divide({0, clip_.length}, times, [&](float start, float length) {
        keys(part, channel, {{start + length / 2, b}, {start + length, a}});
    });
    return *this;
}

ClipWriter& ClipWriter::swing(Ref<Object> part, Channel channel, float a, float b, int times, Span span) {
    // A lead takes at most a quarter of the span, so a short one keeps half for the swings: 0.8 s
    // gives 0.2 s in, 0.4 s of swings and 0.2 s out.
    const float lead = std::min(0.25f, (span.until - span.from) / 4);
    keys(part, channel, {{span.from, restOf(channel)}, {span.from + lead, a}});
    divide({span.from + lead, span.until - lead}, times, [&](float start, float length) {
        keys(part, channel, {{start + length / 2, b}, {start + length, a}});
    });
    return keys(part, channel, {{span.until, restOf(channel)}});
}

ClipWriter& ClipWriter::swing(const Pair& parts, float a, float b, int times, Span span) {
    for (const auto& part : {parts.left, parts.right}) swing(part, Channel::Rotation, a, b, times, span);
    return *this;
}

ClipWriter& ClipWriter::hop(Ref<Object> part, float height, int times, Span span) {
    divide(span, times, [&](float start, float length) {
        const auto at = [&](float fraction) { return start + length * fraction; };
        // He is off the ground from 0.2 to 0.8 of the jump. The crouch is deepest before that, at
        // 0.16, and the landing gives way after it, at 0.87. The last scale key stops at 0.99,
        // short of the next jump's first.
        keys(part, Channel::Y, {{at(0.2f), 0}, {at(0.5f), height, Ease::OutQuad}, {at(0.8f), 0, Ease::InQuad}});
        for (const auto& [channel, give] : {std::pair{Channel::ScaleX, 0.08f}, {Channel::ScaleY, -0.1f}})
            keys(part, channel,
                 {{at(0), 1},
                  {at(0.16f), 1 + give},
                  {at(0.32f), 1 - give},
                  {at(0.75f), 1},
                  {at(0.87f), 1 + give},
                  {at(0.99f), 1}});
    });
    return *this;
}

ClipWriter& ClipWriter::drift(Ref<Object> prop, Vec2 travel, int times) {
    divide({0, clip_.length}, times, [&](float start, float length) {
        // The prop has faded out by 98% of its trip and goes back to the start in the remaining
        // 2%, unseen.
        const float end = start + length * 0.98f;
        keys(prop, Channel::X, {{start, 0}, {end, travel.x, Ease::OutSine}});
        keys(prop, Channel::Y, {{start, 0}, {end, travel.y, Ease::InSine}});
        keys(prop, Channel::Opacity, {{start, 0}, {start + length * 0.15f, 1}, {start + length * 0.75f, 1}, {end, 0}});
    });
    return *this;
}

ClipWriter& ClipWriter::breathe(const Rig& rig, int times) {
    // This takes the torso's vertical scale and the tail's rotation for the whole clip, so other
    // gestures on those two tracks do not go with it.
    return sway(rig.torso, Channel::ScaleY, 1, 1.035f, times).sway(rig.tail, Channel::Rotation, -8, 12, times);
}

ClipWriter& ClipWriter::blink(Ref<Object> eyes, float time) {
    return keys(eyes, Channel::ScaleY, {{time, 1}, {time + 0.07f, 0.08f}, {time + 0.18f, 1}});
}

ClipWriter& ClipWriter::blink(const Rig& rig, float time) {
    // These pictures blink whether shown or not, so the caller need not know which face is worn at
    // the time.
    for (const Eyes open : {Eyes::Open, Eyes::Sad, Eyes::Cross})
        blink(rig.eyes.at(static_cast<std::size_t>(open)), time);
    return *this;
}

ClipWriter& ClipWriter::face(const Rig& rig, Eyes eyes, Mouth mouth, float time) {
    const auto choose = [&](const auto& choices, auto chosen) {
        // Every picture gets a key, 1 for the chosen one and 0 for the rest, so the last face goes
        // as the new one comes. `Ease::Hold` makes that a switch and not a fade.
        for (std::size_t i = 0; i < choices.size(); ++i)
            keys(choices[i], Channel::Opacity, {{time, i == static_cast<std::size_t>(chosen) ? 1.f : 0.f, Ease::Hold}});
    };
    choose(rig.eyes, eyes);
    choose(rig.mouths, mouth);
    return *this;
}

ClipWriter& ClipWriter::atEnd(std::function<void()> call) {
    clip_.events.push_back({clip_.length, std::move(call)});
    return *this;
}

ClipWriter& ClipWriter::once() {
    clip_.loop = false;
    return *this;
}

}  // namespace tarnwick
