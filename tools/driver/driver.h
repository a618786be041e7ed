#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/host/settings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace tarnwick {

class Runtime;
class Window;

// Something that the driver was asked to do could not be done, or the game abandoned a callback meanwhile.
class DriverError : public std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    Settings settings;
    unsigned seed = 1;
    UtcTime now = 1767268800;  // 2026-01-01T12:00:00Z
    std::vector<SceneDefinition> scenes;
    // Shows the game in a window on the display, drawn after every step as the game's own loop draws it.
    bool onDisplay = false;
};

// Runs the real game without a display or a sound device, on a simulated clock, as fast as it goes. Only one may
// exist at a time; while it does, the game's statics, prefs() and the rest can be used directly. The first scene is
// loaded by the first thing that needs it, so preferences can be set before that.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    void launch();
    void step();
    void wait(float duration);
    // Brings the window, if there is one, up to the game's last step.
    void catchUp();
    // Runs until the condition holds. `what` names it in the error when it does not within `limit` seconds.
    void until(const std::function<bool()>& condition, const std::string& what, float limit = 120);
    void untilScene(const std::string& name);
    void untilButton(const std::string& name);

    // Presses and releases the pointer on the object. Fails when no touch on the screen would reach it.
    void tap(const std::string& name);
    void tap(const Object& object);
    // Waits for the button to take a tap and to stand still, taps it, and lets its delayed action happen.
    void click(const std::string& name);
    // Design pixels from the top left.
    void touch(Vec2 point);
    void drag(Vec2 from, Vec2 to, int steps = 6);
    void key(Key key);
    // Turns the mouse wheel, away from the player when `notches` is positive.
    void wheel(float notches);
    void moveClock(UtcTime by);
    void callFromHost(const std::string& method, const std::string& text = {});

    // Where a point of the world is shown by the main camera, as touch() and drag() take it.
    Vec2 onScreen(Vec2 world);
    // Where a touch would reach the object, if anywhere.
    std::optional<Vec2> reach(const Object& object);
    bool canTap(const std::string& name);
    // The objects that would take a tap now and do something with it.
    std::vector<Object*> tappable();
    std::vector<std::string> texts();
    bool showsText(const std::string& part);
    // The clips started since the last ask.
    std::vector<std::string> sounds();
    std::vector<StartedClip> soundsAsPlayed();
    // From now on the game's sound is mixed as the device would get it, a step at a time, though there is none.
    void startRecording();
    // What was mixed since the last ask.
    Recording takeRecording();
    const std::vector<std::string>& openedUrls() const;
    int liveObjects() const;
    bool hasQuit() const;
    void draw();
    void screenshot(const std::string& file);

    // Called after every step, when what that step stored has been saved.
    std::function<void()> afterStep;

    Runtime& runtime() { return *runtime_; }
    // Of the game's random numbers.
    unsigned seed() const { return seed_; }

private:
    Object* tappableNamed(const std::string& name);
    Window& window();

    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
    bool onDisplay_;
    unsigned seed_;
    int abandonedCallbacks_ = 0;
};

}  // namespace tarnwick
