#pragma once

#include <atomic>
#include <mutex>

#include "platform/audio/mixer.h"
#include "platform/host/settings.h"
#include "platform/input/pointer_router.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/time/clock.h"
#include "platform/tween/tween_runner.h"

namespace tarnwick {

class HttpClient;
class Preferences;

// One run of the game, from launch to quit: everything that the platform's free functions work on, and the step that
// drives it. It needs no window. There is at most one at a time.
class Runtime {
public:
    // `simulatedStart` makes the wall clock begin there and follow the steps instead of the machine's.
    // Throws, with one clear line, when the data folder cannot be used.
    Runtime(Settings chosen, std::vector<SceneDefinition> definitions, unsigned seed,
            std::optional<UtcTime> simulatedStart = {});
    ~Runtime();

    static Runtime& current() { return *current_; }

    // Loads the first scene.
    void launch();
    bool launched() const { return scenes.loadCount() > 0; }
    void step();

    UtcTime wallClock() const;
    void moveWallClock(UtcTime by) { clockOffset_ += by; }
    void post(std::function<void()> call);

    const Settings settings;
    const std::string dataFolder;
    const Vec2 screen;
    const std::unique_ptr<Preferences> preferences;
    const std::unique_ptr<HttpClient> http;
    Mixer mixer;
    World world;
    SceneLoader scenes;
    Scheduler scheduler;
    TweenRunner tweens;
    PointerRouter input;
    std::map<std::string, Event<const std::string&>> hostCalls;

    // What the game has asked of whoever runs it.
    bool quitRequested = false;
    bool wantsScreenAwake = false;
    std::vector<std::string> linksToOpen;

private:
    void runPosted();
    void changeScene();

    static inline Runtime* current_ = nullptr;

    std::optional<UtcTime> simulatedStart_;
    UtcTime clockOffset_ = 0;
    std::int64_t steps_ = 0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::atomic<bool> anyPosted_ = false;
};

}  // namespace tarnwick
