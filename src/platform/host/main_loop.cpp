#include "platform/host/main_loop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/log.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Clock::duration stepLength = 1'000'000'000ns / stepsPerSecond;
// After a longer stall the game goes on from where it was, rather than race to catch up.
constexpr Clock::duration longestCatchUp = 250ms;
constexpr Clock::duration napWhileHidden = 100ms;

// The link is a single argument that no shell reads.
void openInBrowser(std::string link) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return log::warn("Links cannot be opened without xdg-open");
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// A 60 Hz display is never exactly in time with us; counted strictly, it would get no step in one frame and two in
// the next. A sleep is counted as it was, or a machine that draws in no time would play too fast.
Clock::duration snapped(Clock::duration frame) {
    return std::chrono::abs(frame - stepLength) < 500us ? stepLength : frame;
}

}  // namespace

void runInWindow(Runtime& runtime, Window& window, const std::function<bool()>& done) {
    Clock::time_point last = Clock::now();
    Clock::duration owed = stepLength * 3 / 2;
    bool slept = false;
    while (!runtime.quitRequested && !(done && done())) {
        const Clock::time_point now = Clock::now();
        const Clock::duration passed = now - std::exchange(last, now);
        owed = std::min(owed + (slept ? passed : snapped(passed)), longestCatchUp);
        slept = owed < stepLength;
        if (slept) {
            std::this_thread::sleep_for(stepLength - owed);
            continue;
        }
        window.pollEvents();
        for (; owed >= stepLength && !runtime.quitRequested; owed -= stepLength) runtime.step();
        for (std::string& link : std::exchange(runtime.linksToOpen, {})) openInBrowser(std::move(link));
        window.visible() ? window.draw(false) : std::this_thread::sleep_for(napWhileHidden);
    }
}

void playInWindow(Settings settings, std::vector<SceneDefinition> scenes) {
    Runtime runtime(std::move(settings), std::move(scenes), std::random_device()());
    // Says at once when there is no display, before the first scene is built.
    const Window::Video video(Window::Kind::OnDisplay);
    runtime.mixer.openDevice();
    // The first scene is up before the window opens, so that its pictures are read while SDL opens it.
    runtime.launch();
    runtime.step();
    Window window(runtime, Window::Kind::OnDisplay);
    runInWindow(runtime, window);
}

}  // namespace tarnwick
