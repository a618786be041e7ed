/*
 * Runs the game step by step, turning requests such as a tap, a drag or a wait into input reports
 * and steps. Waiting, input and calls from the host come down to step(), which launches the game
 * if need be, advances it together with its recording, and draws the window when the game is on
 * display. Lookups by name go through the world's colliders and reach(), so an object counts as
 * tappable only where a touch would arrive at it. Callers give and get points measured from the
 * top left, and flipped() converts them on the way in and out.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/host/app.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/net/http_client.h"
#include "platform/render/draw_list.h"
#include "platform/render/label.h"
#include "platform/scene/collider.h"

namespace tarnwick {
namespace {

using Action = PointerRouter::Action;

// The click component acts this long after the press.
constexpr float clickDelay = 0.3f;

// Between the driver's coordinates, from the top left, and the game's, from the bottom left.
Vec2 flipped(Vec2 point) {
    // The mapping is its own inverse, so one function serves both ways: on a screen 1000 high, y
    // 200 becomes 800, and 800 becomes 200.
    return {point.x, screenSize().y - point.y};
}

// A veil or a page has a collider only to shield what is behind it.
bool hasBehaviour(const Object& object) {
    // The casts also match derived classes, so an object with nothing but colliders and renderers
    // of whatever kind gives false, and one further component makes it true.
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return !dynamic_cast<const Collider*>(component.get()) && !dynamic_cast<const Renderer*>(component.get());
    });
}

}  // namespace

Driver::Driver(DriverOptions options)
    : runtime_(
          std::make_unique<Runtime>(std::move(options.settings), std::move(options.scenes), options.seed, options.now)),
      onDisplay_(options.onDisplay),
      seed_(options.seed) {}

// Defined here because the header merely forward-declares Runtime and Window, and unique_ptr needs
// the complete types to delete them. The window is destroyed first, being declared after the
// runtime it was built on.
Driver::~Driver() = default;

void Driver::launch() {
    if (!runtime_->launched()) runtime_->launch();
}

void Driver::catchUp() {
    if (window_) window_->catchUp();
}

void Driver::step() {
    launch();
    // A server lives in real time; at full speed the game would be minutes on before it could answer.
    if (runtime_->http->busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    runtime_->step();
    // The recording advances by the simulated length of a step, not by real time, so it keeps
    // level with the game however fast that runs.
    runtime_->mixer.advanceRecording(1.0 / stepsPerSecond);
    if (onDisplay_) {
        // As the game opens its window: once the first scene is up.
        if (!window_) window_ = std::make_unique<Window>(*runtime_, Window::Kind::OnDisplay);
        window_->pollEvents();
        window_->draw(false);
    }

    const std::vector<std::string>& abandoned = runtime_->world.abandonedCallbacks();
    // The old count is also the index of the first new entry: with 2 known and 3 now, abandoned[2]
    // is named. The new count is stored before the throw, so a caller that catches the error and
    // steps on does not hear of the same callback again.
    const int known = std::exchange(abandonedCallbacks_, static_cast<int>(abandoned.size()));
    if (known < abandonedCallbacks_) throw DriverError("a callback was abandoned: " + abandoned[known]);
    if (afterStep) afterStep();
}

void Driver::wait(float duration) {
    launch();
    // The duration is rounded to the nearest whole step, so less than half a step runs none.
    for (long left = std::lround(duration * stepsPerSecond); left > 0; --left) step();
}

void Driver::until(const std::function<bool()>& condition, const std::string& what, float limit) {
    launch();
    // The condition is tested before the first step and again after the last. One that already
    // holds costs no step, and one met by the very last step within the limit still counts.
    for (long left = std::lround(limit * stepsPerSecond); !condition(); --left) {
        if (left == 0) throw DriverError(fmt::format("waited {} s in vain for {}", limit, what));
        step();
    }
}

void Driver::untilScene(const std::string& name) {
    const SceneLoader& scenes = runtime_->scenes;
    const int wanted = scenes.indexOf(name);
    until([&] { return scenes.indexOf(scenes.loadedName()) == wanted; }, "the scene " + name);
}

void Driver::untilButton(const std::string& name) {
    until([&] { return canTap(name); }, "the button " + name);
}

std::optional<Vec2> Driver::reach(const Object& object) {
    const std::optional<Vec2> point = input::reachPoint(object);
    if (!point) return {};
    return flipped(*point);
}

Object* Driver::tappableNamed(const std::string& name) {
    launch();
    Object* found = nullptr;
    // Objects may share a name. The first in the colliders' order that a touch can reach is taken,
    // so a covered namesake is passed over.
    runtime_->world.colliders.forEach([&](const Collider& collider) {
        if (!found && collider.object().name == name && reach(collider.object())) found = &collider.object();
    });
    return found;
}

bool Driver::canTap(const std::string& name) {
    return tappableNamed(name) != nullptr;
}

std::vector<Object*> Driver::tappable() {
    launch();
    std::vector<Object*> found;
    runtime_->world.colliders.forEach([&](const Collider& collider) {
        if (hasBehaviour(collider.object()) && reach(collider.object())) found.push_back(&collider.object());
    });
    return found;
}

void Driver::tap(const std::string& name) {
    const Object* object = tappableNamed(name);
    if (!object) throw DriverError("no tap would reach " + name);
    tap(*object);
}

void Driver::tap(const Object& object) {
    const std::optional<Vec2> point = reach(object);
    if (!point) throw DriverError("no tap would reach " + object.name);
    touch(*point);
}

void Driver::click(const std::string& name) {
    Bounds before;
    const auto standsStill = [&] {
        const Object* button = tappableNamed(name);
        if (!button) return false;
        const Bounds now = button->get<Collider>()->bounds();
        // The present bounds are stored whatever the outcome, so the next test, a step later,
        // measures the change since this one.
        const Bounds last = std::exchange(before, now);
        // A button may pulse and bob for ever; it only has to have arrived.
        const auto change = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
        // Movement and change of size are added up and held against a hundredth of the button's
        // height: one 80 high must change by less than 0.8 between two tests.
        return change(now.centre, last.centre) + change(now.size, last.size) < now.size.y / 100;
    };
    until(standsStill, "the button " + name);
    tap(name);
    wait(clickDelay);
}

void Driver::touch(Vec2 point) {
    // With no moves in between, this is a press and a release with a step after each, so a touch
    // lasts two steps.
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
    // Each report gets a step of its own, so that the game meets the press, the moves and the
    // release one after another. A drag thus takes `steps` + 2 steps.
    runtime_->input.report(Action::Press, flipped(from));
    step();
    // Counting from 1 to `steps` makes the last move land on `to`, where the release follows. From
    // x 0 to 60 in 6 steps, the moves are at 10, 20 and so on up to 60.
    for (int i = 1; i <= steps; ++i) {
        runtime_->input.report(Action::Move,
                               flipped(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
        step();
    }
    runtime_->input.report(Action::Release, flipped(to));
    step();
}

void Driver::key(Key key) {
    runtime_->input.reportKey(key, true);
    step();
    // The release gets no step of its own; it is left for whichever step comes next.
    runtime_->input.reportKey(key, false);
}

void Driver::wheel(float notches) {
    runtime_->input.reportWheel({0, notches});
    step();
}

void Driver::moveClock(UtcTime by) {
    runtime_->moveWallClock(by);
}

void Driver::callFromHost(const std::string& method, const std::string& text) {
    launch();
    // Checked after the launch, since the game has to be running to have subscribed, and before
    // posting, so that an unanswered call fails here by name.
    if (!app::hostCall(method).hasSubscribers()) throw DriverError("nothing answers the host call " + method);
    // The strings are captured by value because the posted function may outlive this call's
    // arguments.
    app::post([method, text] { app::hostCall(method).raise(text); });
    step();
}

Vec2 Driver::onScreen(Vec2 world) {
    const Camera* camera = Camera::main();
    if (!camera) throw DriverError("the scene has no main camera");
    return flipped(camera->worldToScreen(world));
}

std::vector<std::string> Driver::texts() {
    launch();
    std::vector<std::string> found;
    DrawList list;
    for (const Camera* camera : DrawList::cameras()) {
        list.collect(*camera);
        for (const DrawList::Item& item : list.items())
            if (item.label && camera->screenArea().contains(item.pose.origin)) found.push_back(item.label->text);
    }
    return found;
}

bool Driver::showsText(const std::string& part) {
    // The part has to lie within a single label; words spread over two labels are not joined. An
    // empty part matches as soon as there is one label.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> Driver::sounds() {
    return runtime_->mixer.takeStarted();
}

std::vector<StartedClip> Driver::soundsAsPlayed() {
    return runtime_->mixer.takeStartedClips();
}

void Driver::startRecording() {
    runtime_->mixer.startRecording();
}

Recording Driver::takeRecording() {
    return runtime_->mixer.takeRecording();
}

const std::vector<std::string>& Driver::openedUrls() const {
    return runtime_->linksToOpen;
}

int Driver::liveObjects() const {
    return runtime_->world.objectCount();
}

bool Driver::hasQuit() const {
    return runtime_->quitRequested;
}

Window& Driver::window() {
    launch();
    // Built on first use, so a run that never asks for a picture has no offscreen window. A window
    // that step() opened on the display is reused.
    if (!window_) window_ = std::make_unique<Window>(*runtime_, Window::Kind::Offscreen);
    return *window_;
}

void Driver::draw() {
    window().draw();
}

void Driver::screenshot(const std::string& file) {
    window().saveScreenshot(file);
}

}  // namespace tarnwick
