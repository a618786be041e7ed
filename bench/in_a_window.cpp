// The whole process's cost of showing the game in a real window, against small programs of our own that show an empty
// window and 500 moving sprites, all at 60 frames a second. They need a display; bench/run starts a virtual one.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "bot/board_view.h"
#include "bot/forecast.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "measure.h"
#include "platform/host/main_loop.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "rules/engine/game_manager/game_manager.h"
#include "support/game.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::vector<double>;

constexpr double warmUpSeconds = 1.5, measuredSeconds = 4;
constexpr SDL_Point windowSize{540, 960};
constexpr double windowPixels = static_cast<double>(windowSize.x) * windowSize.y;
// A tall phone's screen at twice and four times the usual window: a portrait 4K display is the last.
constexpr SDL_Point doubleSize{1080, 1920}, quadrupleSize{2160, 3840};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What a stretch of real time cost: the share of one core that all threads took, the processor's milliseconds in each
// sixtieth of a second, the frames drawn a second, the window's pixels filled in each sixtieth, the memory, and the
// passes of the main loop a second, each of which steps the game and offers the window a frame (60 when the game keeps
// up with the display).
struct Meter {
    double screenPixels = windowPixels;
    double wall = 0, cpu = 0;
    std::int64_t frames = 0, passes = 0;
    double pixels = 0;

    void start(std::int64_t framesSoFar, double pixelsSoFar, std::int64_t passesSoFar = 0) {
        passes = passesSoFar;
        wall = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e9;
        cpu = cpuSeconds();
        frames = framesSoFar;
        pixels = pixelsSoFar;
    }
    Figures stop(std::int64_t framesSoFar, double pixelsSoFar, std::int64_t passesSoFar = 0) const {
        const double seconds = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e9 - wall;
        const double sixtieths = seconds * 60;
        const double spent = cpuSeconds() - cpu;
        return {spent / seconds,
                spent * 1000 / sixtieths,
                static_cast<double>(framesSoFar - frames) / seconds,
                (pixelsSoFar - pixels) / sixtieths / screenPixels,
                residentMegabytes(),
                static_cast<double>(passesSoFar - passes) / seconds};
    }
};

const std::vector<const char*> columns{"core", "cpu_ms", "drawn_per_s", "screens", "MB", "frames_per_s"};

void needDisplay(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY")) state.SkipWithError("needs a display; bench/run starts one");
}

// How long a player looks at a level before it is measured, once it has come from the map: its goals shown and gone,
// which takes some five and a half seconds.
constexpr double levelSettlesSeconds = 6.5;

// The real main loop, in a real window of `size`, in whatever the driver has brought up. `busy` keeps the bot moving.
// `fromMap` shows the map first and then goes into the level that the driver has chosen, as a player goes.
Figures showGame(const std::function<void(Game&)>& bringUp, bool busy, const char* renderer,
                 SDL_Point size = windowSize, bool fromMap = false) {
    Settings settings;
    settings.renderer = renderer;
    settings.width = size.x;
    settings.height = size.y;
    Game game(settings);
    bringUp(game);
    Window window(game.runtime(), Window::Kind::OnDisplay);
    std::int64_t passes = 0;
    double lastStep = -1;
    const auto runUntil = [&](const std::function<bool()>& done) {
        runInWindow(game.runtime(), window, [&] {
            if (std::exchange(lastStep, gameTime()) != gameTime()) ++passes;
            if (busy && boardAcceptsSwap())
                if (const auto swaps = bot::rankSwaps(bot::lookAtBoard()); !swaps.empty())
                    swapCells(game, swaps.front().from, swaps.front().to);
            return done();
        });
    };
    const auto runFor = [&](double seconds) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        runUntil([&] { return Clock::now() >= end; });
    };
    runFor(warmUpSeconds);
    if (fromMap) {
        chooseLevel(game, benchLevel);
        loadSceneAsync("InGame");
        runUntil([] { return loadedSceneName() == "InGame"; });
        runFor(levelSettlesSeconds);
    }
    Meter meter;
    meter.screenPixels = static_cast<double>(size.x) * size.y;
    meter.start(window.painted().first, window.painted().second, passes);
    runFor(measuredSeconds);
    return meter.stop(window.painted().first, window.painted().second, passes);
}

void enterLevel(Game& game) {
    turnOffHelp(game);
    startLevel(game, benchLevel);
    untilRest(game);
}

void report(benchmark::State& state, const std::function<Figures()>& work) {
    needDisplay(state);
    if (state.error_occurred()) return;
    std::vector<Figures> runs;
    for ([[maybe_unused]] auto once : state)
        for (int run = 0; run < 3; ++run) runs.push_back(inFreshProcess(work));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::vector<double> column;
        for (const Figures& row : runs) column.push_back(row.at(i));
        state.counters[columns[i]] = median(column);
    }
}

void IdleBoard(benchmark::State& state, const char* renderer) {
    report(state, [renderer] { return showGame(enterLevel, false, renderer); });
}

void BusyBoard(benchmark::State& state, const char* renderer) {
    report(state, [renderer] { return showGame(enterLevel, true, renderer); });
}

void IdleMap(benchmark::State& state, const char* renderer) {
    report(state, [renderer] { return showGame([](Game& game) { game.openMap(); }, false, renderer); });
}

// The map as a player first sees a level: its button tapped and the popup that starts it open, come to rest.
void LevelPopupOnTheMap(benchmark::State& state, const char* renderer) {
    const auto openPopup = [](Game& game) {
        game.openMap();
        game.click("Level1");
        game.untilButton("TR_Play");
        game.wait(1.5f);
    };
    report(state, [renderer, openPopup] { return showGame(openPopup, false, renderer); });
}

// A level at rest that the player has come to from the map, in a window of that size.
void LevelFromMap(benchmark::State& state, SDL_Point size) {
    report(state, [size] { return showGame(turnOffHelp, false, "auto", size, true); });
}

void MapAtSize(benchmark::State& state, SDL_Point size) {
    report(state, [size] { return showGame([](Game& game) { game.openMap(); }, false, "auto", size); });
}

// From launch to the map taking touches in a window of that size, as the game starts: the seconds, and the frames a
// second while the logo and the loading screen are up, each a pass of the main loop that steps the game and offers the
// window a picture (which it draws if anything has changed). At 60 the game keeps up with the display.
void LaunchToMap(benchmark::State& state, SDL_Point size) {
    needDisplay(state);
    if (state.error_occurred()) return;
    const auto launch = [size] {
        const auto start = Clock::now();
        const Window::Video video(Window::Kind::OnDisplay);
        Settings settings;
        settings.width = size.x;
        settings.height = size.y;
        Game game(settings);
        game.launch();
        game.step();
        Window window(game.runtime(), Window::Kind::OnDisplay);
        struct Shown {
            int frames = 0;
            Clock::time_point since, until;
        };
        std::map<std::string, Shown> scenes;
        double lastStep = -1;
        runInWindow(game.runtime(), window, [&] {
            const std::string& scene = loadedSceneName();
            auto [entry, isNew] = scenes.try_emplace(scene);
            if (isNew) entry->second.since = Clock::now();
            entry->second.until = Clock::now();
            if (std::exchange(lastStep, gameTime()) != gameTime()) ++entry->second.frames;
            return scene == "LevelSelection" && game.canTap("Setting_Btn");
        });
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto rate = [&](const std::string& name) {
            const Shown& shown = scenes[name];
            return shown.frames / std::chrono::duration<double>(shown.until - shown.since).count();
        };
        return Figures{seconds, rate("Logo"), rate("Loading")};
    };
    Figures seconds, logo, loading;
    for ([[maybe_unused]] auto once : state)
        for (int run = 0; run < 3; ++run) {
            const Figures row = inFreshProcess(launch);
            seconds.push_back(row.at(0));
            logo.push_back(row.at(1));
            loading.push_back(row.at(2));
        }
    state.counters["to_map_s"] = median(seconds);
    state.counters["logo_frames_per_s"] = median(logo);
    state.counters["loading_frames_per_s"] = median(loading);
}

// A plain SDL program, as anybody would write it, which clears its window and draws `sprites` moving, blended
// pictures of 48 pixels square in every frame, with SDL's own choice of renderer.
Figures plainProgram(int sprites) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, windowSize.x, windowSize.y, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    constexpr int side = 48;
    std::vector<Uint32> pixels(side * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double off = std::hypot(x - side / 2 + 0.5, y - side / 2 + 0.5) / (side / 2);
            pixels[y * side + x] = (static_cast<Uint32>(std::clamp(1 - off, 0., 1.) * 255) << 24) | 0xff8040;
        }
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), side * sizeof(Uint32));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    struct Sprite {
        float x, y, dx, dy;
    };
    std::vector<Sprite> all;
    for (int i = 0; i < sprites; ++i)
        all.push_back({static_cast<float>(i * 37 % (windowSize.x - side)),
                       static_cast<float>(i * 91 % (windowSize.y - side)), static_cast<float>(i % 7 - 3),
                       static_cast<float>(i % 5 - 2)});
    std::int64_t frames = 0;
    const auto runFor = [&](double seconds) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (Clock::time_point next = Clock::now(); next < end; next += std::chrono::microseconds(16667)) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            SDL_SetRenderDrawColor(renderer, 30, 20, 50, 255);
            SDL_RenderClear(renderer);
            for (Sprite& sprite : all) {
                sprite.x += sprite.dx;
                sprite.y += sprite.dy;
                if (sprite.x < 0 || sprite.x > windowSize.x - side) sprite.dx = -sprite.dx;
                if (sprite.y < 0 || sprite.y > windowSize.y - side) sprite.dy = -sprite.dy;
                const SDL_Rect place{static_cast<int>(sprite.x), static_cast<int>(sprite.y), side, side};
                SDL_RenderCopy(renderer, picture, nullptr, &place);
            }
            SDL_RenderPresent(renderer);
            ++frames;
            std::this_thread::sleep_until(next + std::chrono::microseconds(16667));
        }
    };
    runFor(warmUpSeconds);
    Meter meter;
    const double perFrame = windowPixels + static_cast<double>(sprites) * side * side;
    meter.start(frames, static_cast<double>(frames) * perFrame, frames);
    runFor(measuredSeconds);
    return meter.stop(frames, static_cast<double>(frames) * perFrame, frames);
}

void PlainSprites(benchmark::State& state) {
    report(state, [] { return plainProgram(500); });
}

void EmptyWindow(benchmark::State& state) {
    report(state, [] { return plainProgram(0); });
}

// A renderer may put its work off until somebody looks at the result.
void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// From nothing to the first picture on the display, as the game starts in a window with its own choice of renderer,
// against plain SDL programs that show an empty window: one with the renderer that the game chose, and one with SDL's
// choice.
void FirstPictureInAWindow(benchmark::State& state) {
    needDisplay(state);
    if (state.error_occurred()) return;
    const auto timed = [](const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // Without OpenGL, as the game draws when that is its choice; or with SDL's choice.
    const auto empty = [&](bool software) {
        return Figures{timed([software] {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
            if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_Init(SDL_INIT_VIDEO);
            SDL_Window* window = SDL_CreateWindow("", 0, 0, windowSize.x, windowSize.y, 0);
            SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            finishDrawing(renderer);
        })};
    };
    const auto ourStart = [&] {
        std::optional<Window::Video> video;
        std::optional<Game> game;
        std::optional<Window> window;
        // In the order in which the game starts: it makes sure of the display before it builds anything.
        const double spent = timed([&] {
            video.emplace(Window::Kind::OnDisplay);
            Settings settings;
            settings.width = windowSize.x;
            settings.height = windowSize.y;
            game.emplace(settings).step();
            window.emplace(game->runtime(), Window::Kind::OnDisplay);
            game->step();
            window->draw();
            finishDrawing(window->renderer());
        });
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->renderer(), &info);
        return Figures{spent, std::string_view(info.name) == "software" ? 1. : 0.};
    };
    Figures game, sameRenderer, sdlChoice, ratios, toSdlChoice;
    bool software = false;
    for ([[maybe_unused]] auto once : state)
        for (int run = 0; run < 9; ++run) {
            const Figures ours = inFreshProcess(ourStart);
            software = ours.at(1) == 1;
            game.push_back(ours.front());
            sameRenderer.push_back(inFreshProcess([&] { return empty(software); }).front());
            sdlChoice.push_back(inFreshProcess([&] { return empty(false); }).front());
            ratios.push_back(game.back() / sameRenderer.back());
            toSdlChoice.push_back(game.back() / sdlChoice.back());
        }
    state.SetLabel(software ? "the game draws in software" : "the game draws with OpenGL");
    state.counters["game_ms"] = median(game);
    state.counters["empty_same_renderer_ms"] = median(sameRenderer);
    state.counters["ratio"] = median(ratios);
    state.counters["empty_sdl_choice_ms"] = median(sdlChoice);
    state.counters["ratio_to_sdl_choice"] = median(toSdlChoice);
}

// A player's touch, and the part of the window that shows its answer, in window pixels.
struct Touch {
    SDL_Rect watched{};
    std::vector<SDL_Event> before;  // Given half a second ahead, and its answer left to settle.
    SDL_Event event{};              // What is timed.
    std::vector<SDL_Event> after;   // Once the answer is seen.
};

SDL_Event mouse(Uint32 type, Vec2 at) {
    const Vec2 point = at * (static_cast<float>(windowSize.x) / screenSize().x);
    const auto x = static_cast<Sint32>(point.x), y = static_cast<Sint32>(point.y);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Rect around(Vec2 at, Vec2 reach) {
    const Vec2 least = (at - reach) * (static_cast<float>(windowSize.x) / screenSize().x);
    const Vec2 size = reach * 2.f * (static_cast<float>(windowSize.x) / screenSize().x);
    return {static_cast<int>(least.x), static_cast<int>(least.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

// A locked level button takes the punch of a press, and a release there opens nothing.
Touch pressALevelButton(Game& game) {
    const std::vector<Object*> buttons = game.tappable();
    const auto button = std::ranges::find(buttons, "Level5", &Object::name);
    if (button == buttons.end()) throw std::runtime_error("the map shows no button of level 5");
    const Vec2 at = game.reach(**button).value();
    return {.watched = around(at, {36, 36}),
            .event = mouse(SDL_MOUSEBUTTONDOWN, at),
            .after = {mouse(SDL_MOUSEBUTTONUP, at)}};
}

// The drag that swaps the bot's best pair: the piece that it drags leaves its cell.
Touch swapAPair(Game& game) {
    const std::vector<bot::Swap> swaps = bot::rankSwaps(bot::lookAtBoard());
    if (swaps.empty()) throw std::runtime_error("the board has no swap");
    const Vec2 from = game.onScreen(levelEngine().getBoardPosition(swaps.front().from));
    const Vec2 to = game.onScreen(levelEngine().getBoardPosition(swaps.front().to));
    return {.watched = around(from, {18, 18}),
            .before = {mouse(SDL_MOUSEBUTTONDOWN, from)},
            .event = mouse(SDL_MOUSEMOTION, to),
            .after = {mouse(SDL_MOUSEBUTTONUP, to)}};
}

// How many pixels of an area differ clearly between two readings of it.
int clearlyDifferent(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    constexpr int clearly = 24;
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff)) >
                clearly) {
                ++count;
                break;
            }
    return count;
}

// The real main loop in a real window, with SDL's own events, each timed from the moment that it is given, at a
// random point of a frame as a player's would come, to the first frame on the display in which its answer can be
// seen: where the watched pixels differ from those at rest by clearly more than they did while at rest. Gives the
// median milliseconds and the median steps of the game between.
Figures inputLatency(const std::function<void(Game&)>& bringUp, const std::function<bool()>& ready,
                     const std::function<Touch(Game&)>& touch, bool drawEveryFrame) {
    // A level is not over in so many moves.
    constexpr int touches = 6;
    constexpr double restSeconds = 0.5, longestWait = 1;
    if (drawEveryFrame) setenv("TARNWICK_DRAW_EVERY_FRAME", "1", 1);
    Settings settings;
    settings.width = windowSize.x;
    settings.height = windowSize.y;
    Game game(settings);
    bringUp(game);
    Window window(game.runtime(), Window::Kind::OnDisplay);
    const Uint32 windowId = SDL_GetWindowID(SDL_RenderGetWindow(window.renderer()));
    const auto give = [windowId](SDL_Event event) {
        event.button.windowID = windowId;  // Where a motion keeps it too.
        SDL_PushEvent(&event);
    };
    const auto read = [&](const SDL_Rect& area) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
        SDL_RenderReadPixels(window.renderer(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             area.w * static_cast<int>(sizeof(Uint32)));
        return pixels;
    };
    const auto runUntil = [&](const std::function<bool()>& done) { runInWindow(game.runtime(), window, done); };
    const auto runFor = [&](double seconds) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        runUntil([&] { return Clock::now() >= end; });
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<int> withinAFrame(0, 16'666);
    Figures milliseconds, steps;
    runFor(warmUpSeconds);
    for (int attempt = 0; attempt < touches * 2 && std::ssize(milliseconds) < touches; ++attempt) {
        runUntil(ready);
        const Touch next = touch(game);
        for (const SDL_Event& event : next.before) give(event);
        runFor(restSeconds);
        // How far the watched pixels stray by themselves.
        const std::vector<Uint32> atRest = read(next.watched);
        int restless = 0;
        std::int64_t drawn = window.painted().first;
        const auto newFrame = [&] { return std::exchange(drawn, window.painted().first) != drawn; };
        const auto restEnds = Clock::now() + std::chrono::milliseconds(static_cast<int>(restSeconds * 1000));
        runUntil([&] {
            if (newFrame()) restless = std::max(restless, clearlyDifferent(atRest, read(next.watched)));
            return Clock::now() >= restEnds;
        });
        const int area = next.watched.w * next.watched.h;
        const int seen = restless + std::max(8, area / 50);
        const auto letGo = [&] {
            for (const SDL_Event& event : next.after) give(event);
            runFor(restSeconds);
        };
        // Such as a hint that is playing there: try again later.
        if (seen > area / 2) {
            letGo();
            continue;
        }

        std::atomic<bool> given = false;
        Clock::time_point givenAt;
        std::thread player([&, delay = std::chrono::microseconds(withinAFrame(random))] {
            std::this_thread::sleep_for(delay);
            givenAt = Clock::now();
            give(next.event);
            given = true;
        });
        double gameTimeGiven = -1;
        const auto gaveUpAt = Clock::now() + std::chrono::milliseconds(static_cast<int>(longestWait * 1000));
        runUntil([&] {
            if (!given) {
                newFrame();
                return false;
            }
            if (gameTimeGiven < 0) gameTimeGiven = gameTime();
            if (newFrame() && clearlyDifferent(atRest, read(next.watched)) > seen) {
                milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - givenAt).count());
                steps.push_back(std::round((gameTime() - gameTimeGiven) * stepsPerSecond));
                return true;
            }
            return Clock::now() >= gaveUpAt;
        });
        player.join();
        letGo();
    }
    if (milliseconds.size() < touches) throw std::runtime_error("a touch was not seen to be answered");
    return {median(milliseconds), median(steps)};
}

// With the frames left out as the game leaves them, and with every frame drawn whole, in turns.
void InputLatency(benchmark::State& state, const std::function<void(Game&)>& bringUp,
                  const std::function<bool()>& ready, const std::function<Touch(Game&)>& touch) {
    needDisplay(state);
    if (state.error_occurred()) return;
    Figures paced, whole, pacedSteps, wholeSteps;
    for ([[maybe_unused]] auto once : state)
        for (int run = 0; run < 3; ++run)
            for (const bool everyFrame : {false, true}) {
                const Figures row = inFreshProcess([&] { return inputLatency(bringUp, ready, touch, everyFrame); });
                (everyFrame ? whole : paced).push_back(row.at(0));
                (everyFrame ? wholeSteps : pacedSteps).push_back(row.at(1));
            }
    state.counters["ms"] = median(paced);
    state.counters["steps"] = median(pacedSteps);
    state.counters["ms_every_frame_drawn"] = median(whole);
    state.counters["steps_every_frame_drawn"] = median(wholeSteps);
}

void TouchOnTheMap(benchmark::State& state) {
    InputLatency(
        state, [](Game& game) { game.openMap(); }, [] { return true; }, pressALevelButton);
}

void SwapOnABoard(benchmark::State& state) {
    InputLatency(state, enterLevel, boardAcceptsSwap, swapAPair);
}

void once(benchmark::internal::Benchmark* each) {
    each->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(FirstPictureInAWindow)->Apply(once);
BENCHMARK(TouchOnTheMap)->Apply(once);
BENCHMARK(SwapOnABoard)->Apply(once);
BENCHMARK(EmptyWindow)->Apply(once);
BENCHMARK(PlainSprites)->Apply(once);
BENCHMARK_CAPTURE(IdleBoard, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(BusyBoard, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(IdleMap, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(LevelPopupOnTheMap, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(LevelFromMap, 540x960, windowSize)->Apply(once);
BENCHMARK_CAPTURE(LevelFromMap, 1080x1920, doubleSize)->Apply(once);
BENCHMARK_CAPTURE(LevelFromMap, 2160x3840, quadrupleSize)->Apply(once);
BENCHMARK_CAPTURE(MapAtSize, 1080x1920, doubleSize)->Apply(once);
BENCHMARK_CAPTURE(MapAtSize, 2160x3840, quadrupleSize)->Apply(once);
BENCHMARK_CAPTURE(LaunchToMap, 540x960, windowSize)->Apply(once);
BENCHMARK_CAPTURE(LaunchToMap, 1080x1920, doubleSize)->Apply(once);
BENCHMARK_CAPTURE(LaunchToMap, 2160x3840, quadrupleSize)->Apply(once);
BENCHMARK_CAPTURE(IdleBoard, opengl, "opengl")->Apply(once);
BENCHMARK_CAPTURE(BusyBoard, opengl, "opengl")->Apply(once);

}  // namespace
}  // namespace tarnwick
