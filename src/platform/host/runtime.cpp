/*
 * Carries one run of the game and advances it a step at a time. Input, clocks, scheduled work,
 * updates, tweens and scene changes take their turns in a fixed order within the step. Other
 * threads may hand work in through a locked queue, which the step empties. The accessors at the
 * end lead from the platform's free functions to the one running instance, so they may be used
 * only while it exists.
 */
#include "platform/host/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/storage/preferences.h"
#include "platform/tween/animator.h"

namespace tarnwick {
namespace {

// An empty variable counts as unset, so the search goes on to the next place. With no folder
// chosen, XDG_DATA_HOME empty and HOME=/h, the result is /h/.local/share/tarnwick.
std::string dataFolderFor(const Settings& settings) {
    if (!settings.dataDir.empty()) return settings.dataDir;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarnwick";
    throw std::runtime_error("there is no home folder to keep the game's data in; name one with --data-dir");
}

// The width stays the design's and only the height follows the window's shape. A 1000 by 2000
// window gives twice the design width; 1000 by 3000 would give three times, and is held to 21/9 of
// it.
Vec2 screenFor(const Settings& settings) {
    if (settings.width <= 0) return designSize;
    const float height = designSize.x * static_cast<float>(settings.height) / static_cast<float>(settings.width);
    return {designSize.x, std::clamp(std::round(height), designSize.y, designSize.x * 21 / 9)};
}

}  // namespace

Runtime::Runtime(Settings chosen, std::vector<SceneDefinition> definitions, unsigned seed,
                 std::optional<UtcTime> simulatedStart)
    : settings(std::move(chosen)),
      dataFolder(dataFolderFor(settings)),
      screen(screenFor(settings)),
      preferences(std::make_unique<Preferences>(dataFolder)),
      http(std::make_unique<HttpClient>()),
      scenes(std::move(definitions)),
      simulatedStart_(simulatedStart) {
    // Throwing here skips the destructor, so the runtime already running keeps its place in
    // current_.
    if (current_) throw std::logic_error("a game is already running in this process");
    current_ = this;
    log::setThreshold(settings.verbose ? log::Level::Debug : log::Level::Info);
    seedRandom(seed);
    resetPerRunState();
}

Runtime::~Runtime() {
    // Objects go while current_ is still set, since what they call as they are torn down may look
    // the runtime up.
    world.clear();
    scheduler.dropStopped();
    preferences->commitBeforeClosing();
    resetPerRunState();
    current_ = nullptr;
}

void Runtime::launch() {
    scenes.request(0, 0);
    changeScene();
}

// The order matters: posted calls, network answers and input come before the updates, which
// therefore see them in the same step. The scene changes only after doomed objects are gone, and
// preferences are committed last, with whatever the step changed.
void Runtime::step() {
    ++steps_;
    scheduler.tick();
    runPosted();
    http->poll();
    input.route();
    world.runStarts();
    world.runUpdates();
    scheduler.runDue();
    tweens.advance(deltaTime());
    Animator::advanceAll(world, deltaTime());
    ParticleSystem::advanceAll(world, deltaTime());
    // Once more, so that nothing shown in this step is drawn before it has started.
    world.runStarts();
    world.destroyDoomed();
    changeScene();
    preferences->commit();
}

// Does nothing unless the loader moved to another scene. The new objects are started at once, so
// launch() leaves a scene that has already begun, and objects doomed by those starts do not linger
// into the next step.
void Runtime::changeScene() {
    if (!scenes.advance(world)) return;
    scheduler.dropStopped();
    world.runStarts();
    world.destroyDoomed();
}

void Runtime::post(std::function<void()> call) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(call));
    anyPosted_ = true;
}

void Runtime::runPosted() {
    // Read without the lock, so a step with nothing posted costs no locking. A call that arrives
    // just after this waits for the next step.
    if (!anyPosted_) return;
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(postedMutex_);
        // The calls are taken out and run with the lock released. One that posts again would
        // otherwise block on the mutex its own thread holds; as it is, its new call runs in the
        // next step.
        calls.swap(posted_);
        anyPosted_ = false;
    }
    for (const auto& call : calls) world.guarded(nullptr, call);
}

UtcTime Runtime::wallClock() const {
    return clockOffset_ + (simulatedStart_ ? *simulatedStart_ + steps_ / stepsPerSecond : std::time(nullptr));
}

// The parts below the host know that a game runs one of each, and reach it through these; the runtime that is running
// answers for them all.

World& World::current() {
    return Runtime::current().world;
}

SceneLoader& SceneLoader::current() {
    return Runtime::current().scenes;
}

Scheduler& Scheduler::current() {
    return Runtime::current().scheduler;
}

TweenRunner& TweenRunner::current() {
    return Runtime::current().tweens;
}

Mixer& Mixer::current() {
    return Runtime::current().mixer;
}

PointerRouter& PointerRouter::current() {
    return Runtime::current().input;
}

Vec2 screenSize() {
    return Runtime::current().screen;
}

double gameTime() {
    return Runtime::current().scheduler.now();
}

double sceneTime() {
    return gameTime() - Runtime::current().scenes.loadedAt();
}

float timeScale() {
    return Runtime::current().scheduler.timeScale;
}

void setTimeScale(float scale) {
    Runtime::current().scheduler.timeScale = scale;
}

UtcTime wallClock() {
    return Runtime::current().wallClock();
}

}  // namespace tarnwick
