/*
 * Plays keyframed clips on scene parts as a state machine, one clip at a time. Adding a state
 * unbinds the animator, and its next step gathers the channels of all clips into one shared list,
 * which keeps each channel's rest value and the value last shown. A step may first change state,
 * then moves the clip time on, writes the pose, runs the events it passed and looks for a way out
 * at the clip's end.
 */
#include "platform/tween/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/world.h"

namespace tarnwick {
namespace {

constexpr float blendTime = 0.15f;

float& valueOf(Object& part, Channel channel) {
    switch (channel) {
        case Channel::X: return part.localPosition.x;
        case Channel::Y: return part.localPosition.y;
        case Channel::Rotation: return part.localRotation.z;
        case Channel::ScaleY: return part.localScale.y;
        case Channel::Opacity: return part.opacity;
        default: return part.localScale.x;
    }
}

// A rest of 2 with a key of 1.5 gives 3 for a scale and 3.5 for a position.
float posed(Channel channel, float rest, float key) {
    if (channel == Channel::Opacity) return key;
    return channel == Channel::ScaleX || channel == Channel::ScaleY ? rest * key : rest + key;
}

// Holds the first value before the first key and the last one after the last. The keys must be in
// order of time; upper_bound then finds a strictly later key, so the division is never by zero.
float sample(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end() || next->value == last.value) return last.value;
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace

void Animator::addState(Clip clip) {
    std::erase_if(clip.tracks, [](const Track& track) { return track.keys.empty(); });
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (clip.tracks[i].channel != Channel::Scale) continue;
        clip.tracks[i].channel = Channel::ScaleX;
        clip.tracks.push_back({clip.tracks[i].part, Channel::ScaleY, clip.tracks[i].keys});
    }
    states_.push_back({std::move(clip)});
    bound_ = false;
}

void Animator::addState(Clip clip, std::string parameter, int value) {
    addTransition({.to = clip.name, .parameter = std::move(parameter), .value = value});
    addState(std::move(clip));
}

void Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::setInteger(const std::string& parameter, int value) {
    parameters_[parameter] = value;
    mayLeave_ = true;
}

int Animator::getInteger(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find_if(states_, [state](const State& each) { return each.clip.name == state; });
    if (found == states_.end()) throw std::invalid_argument("there is no clip \"" + std::string(state) + "\"");
    enter(static_cast<std::size_t>(found - states_.begin()));
}

const std::string& Animator::stateName() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_].clip.name;
}

void Animator::onCreate() {
    World::current().animators.add(this);
}

void Animator::bind() {
    for (State& state : states_) {
        state.trackOfBinding.clear();
        for (std::size_t i = 0; i < state.clip.tracks.size(); ++i) {
            const Track& track = state.clip.tracks[i];
            if (!track.part) continue;
            const auto same = [&](const Binding& each) {
                return each.part == track.part && each.channel == track.channel;
            };
            const auto binding = static_cast<std::size_t>(std::ranges::find_if(bindings_, same) - bindings_.begin());
            if (binding == bindings_.size()) {
                // Rest is read once, when the channel is first bound; binding again after a later
                // addState keeps it.
                const float rest = valueOf(*track.part, track.channel);
                bindings_.push_back({track.part, track.channel, rest, rest, rest});
            }
            state.trackOfBinding.resize(bindings_.size(), -1);
            state.trackOfBinding[binding] = static_cast<int>(i);
        }
    }
    // A state bound early lacks entries for channels that later states added: with two then and
    // three now, it gains one -1.
    for (State& state : states_) state.trackOfBinding.resize(bindings_.size(), -1);
    bound_ = true;
}

void Animator::enter(std::size_t state) {
    current_ = state;
    clipTime_ = stateTime_ = 0;
    mayLeave_ = true;
    // Starting from what is shown, not from the old clip's goal, keeps a change in mid-blend from
    // jumping.
    for (Binding& binding : bindings_) binding.blendFrom = binding.shown;
}

void Animator::followTransitions(bool clipEnded) {
    // Cleared before the search, because play() sets it again to have the new state's own
    // transitions looked at on the next step.
    mayLeave_ = false;
    for (const Transition& transition : transitions_) {
        const bool applies = transition.from.empty() ? transition.to != stateName() : transition.from == stateName();
        if (!applies || (transition.atClipEnd && !clipEnded)) continue;
        if (transition.parameter.empty() || getInteger(transition.parameter) == transition.value)
            return play(transition.to);
    }
}

void Animator::advanceAll(World& world, float elapsed) {
    world.animators.forEach([&](Animator& animator) {
        if (animator.awake()) world.guarded(&animator.object(), [&] { animator.advance(elapsed); });
    });
}

void Animator::advance(float elapsed) {
    if (states_.empty()) return;
    const bool firstStep = !bound_;
    if (firstStep) bind();
    // A clip held at its end returns early below, so a parameter set by then reaches an atClipEnd
    // transition through this check.
    if (mayLeave_) followTransitions(clipTime_ >= states_[current_].clip.length);
    if (firstStep) stateTime_ = blendTime;  // There is no earlier pose to blend from.

    const std::size_t state = current_;
    const Clip& clip = states_[state].clip;
    const float before = clipTime_;
    stateTime_ += elapsed;
    clipTime_ = std::min(before + elapsed * speed, clip.length);
    applyPose();
    if (clipTime_ == before) return;

    const float now = clipTime_;
    const bool ended = now >= clip.length;
    // The end of the range is left to the next step: steps from 0 to 0.5 to 1 run an event at 0.5
    // once, in the second. The clip's last step also takes events at its end.
    for (const ClipEvent& event : clip.events)
        if (event.time >= before && (event.time < now || ended)) event.call();
    if (!ended) return;
    // An event may have called play(), which sets the clip time to 0; a time still equal to now
    // means no such jump.
    if (clipTime_ == now) followTransitions(true);
    // The part of the step beyond the end is dropped, so the clip restarts at exactly 0.
    if (clipTime_ == now && clip.loop) clipTime_ = 0;
}

void Animator::applyPose() {
    const State& state = states_[current_];
    const float blend = std::min(stateTime_ / blendTime, 1.f);
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        const int track = state.trackOfBinding[i];
        // A channel at rest is left to whoever else wants to move it.
        if (!binding.part || (track < 0 && binding.shown == binding.rest)) continue;
        // Without a track the channel blends back to rest. At a blend of 1 std::lerp gives exactly
        // rest, which makes the equality above hold.
        float value = binding.rest;
        if (track >= 0) value = posed(binding.channel, value, sample(state.clip.tracks[track].keys, clipTime_));
        // Opacity swaps one picture for another, and a blend would show both.
        binding.shown = binding.channel == Channel::Opacity ? value : std::lerp(binding.blendFrom, value, blend);
        valueOf(*binding.part, binding.channel) = binding.shown;
    }
}

}  // namespace tarnwick
