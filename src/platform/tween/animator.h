#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace tarnwick {

class World;

// What a track drives. Positions and the rotation are offsets from the part's rest pose (how it stood when the
// animator first ran) and scales are factors on it; opacity is absolute.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Scale, Opacity };

struct Keyframe {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  // Of the way from the previous keyframe to this one.
};

struct Track {
    Ref<Object> part;
    Channel channel;
    std::vector<Keyframe> keys;
};

struct ClipEvent {
    float time;
    std::function<void()> call;
};

// Keyframed motion of some parts. What a clip has no track for returns to its rest pose.
struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

// Leads to the state `to` while `parameter` has `value` (always, when no parameter is named).
struct Transition {
    std::string from;  // Empty for any other state.
    std::string to;
    std::string parameter;
    int value = 0;
    bool atClipEnd = false;
};

// A small state machine whose states are clips. It begins in the first one added and blends briefly from each into
// the next. Disabling it holds the pose.
class Animator : public Component {
public:
    void addState(Clip clip);
    void addTransition(Transition transition);
    // A state that is entered from any other as soon as `parameter` has `value`.
    void addState(Clip clip, std::string parameter, int value);

    void setInteger(const std::string& parameter, int value);
    int getInteger(const std::string& parameter) const;
    void setBool(const std::string& parameter, bool value) { setInteger(parameter, value ? 1 : 0); }

    // Jumps to the start of a state.
    void play(std::string_view state);
    const std::string& stateName() const;

    float speed = 1;

    // Moves each animator of the world that is awake on by `elapsed`, in the order in which they joined.
    static void advanceAll(World& world, float elapsed);

private:
    // One channel of one part, shared by all the clips that drive it.
    struct Binding {
        Ref<Object> part;
        Channel channel;
        float rest = 0;
        float blendFrom = 0;
        float shown = 0;
    };

    struct State {
        Clip clip;
        std::vector<int> trackOfBinding;  // -1 where the clip has no track.
    };

    void onCreate() override;
    void advance(float elapsed);
    void bind();
    void enter(std::size_t state);
    void followTransitions(bool clipEnded);
    void applyPose();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Binding> bindings_;
    std::map<std::string, int> parameters_;
    std::size_t current_ = 0;
    float clipTime_ = 0;
    float stateTime_ = 0;
    bool bound_ = false;
    bool mayLeave_ = true;
};

}  // namespace tarnwick
