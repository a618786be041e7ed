// The whole process's cost of showing the game in a real window, against small programs of our own that show an empty
// window and 500 moving sprites, all at 60 frames a second. They need a display; bench/run starts a virtual one.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "bot/board_view.h"
#include "bot/forecast.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "measure.h"
#include "platform/host/main_loop.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "support/game.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::vector<double>;

constexpr double warmUpSeconds = 1.5, measuredSeconds = 4;
constexpr SDL_Point windowSize{540, 960};
constexpr double windowPixels = static_cast<double>(windowSize.x) * windowSize.y;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What a stretch of real time cost: the share of one core that all threads took, the processor's milliseconds in each
// sixtieth of a second, the frames drawn a second, the window's pixels filled in each sixtieth, and the memory.
struct Meter {
    double wall = 0, cpu = 0;
    std::int64_t frames = 0;
    double pixels = 0;

    void start(std::int64_t framesSoFar, double pixelsSoFar) {
        wall = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e9;
        cpu = cpuSeconds();
        frames = framesSoFar;
        pixels = pixelsSoFar;
    }
    Figures stop(std::int64_t framesSoFar, double pixelsSoFar) const {
        const double seconds = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e9 - wall;
        const double sixtieths = seconds * 60;
        const double spent = cpuSeconds() - cpu;
        return {spent / seconds, spent * 1000 / sixtieths, static_cast<double>(framesSoFar - frames) / seconds,
                (pixelsSoFar - pixels) / sixtieths / windowPixels, residentMegabytes()};
    }
};

const std::vector<const char*> columns{"core", "cpu_ms", "drawn_per_s", "screens", "MB"};

void needDisplay(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY")) state.SkipWithError("needs a display; bench/run starts one");
}

// The real main loop, in a real window, in whatever the driver has brought up. `busy` keeps the bot moving.
Figures showGame(const std::function<void(Game&)>& bringUp, bool busy, const char* renderer) {
    Settings settings;
    settings.renderer = renderer;
    settings.width = windowSize.x;
    settings.height = windowSize.y;
    Game game(settings);
    bringUp(game);
    Window window(game.runtime(), Window::Kind::OnDisplay);
    const auto runFor = [&](double seconds) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        runInWindow(game.runtime(), window, [&] {
            if (busy && boardAcceptsSwap())
                if (const auto swaps = bot::rankSwaps(bot::lookAtBoard()); !swaps.empty())
                    swapCells(game, swaps.front().from, swaps.front().to);
            return Clock::now() >= end;
        });
    };
    runFor(warmUpSeconds);
    Meter meter;
    meter.start(window.painted().first, window.painted().second);
    runFor(measuredSeconds);
    return meter.stop(window.painted().first, window.painted().second);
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
    meter.start(frames, static_cast<double>(frames) * perFrame);
    runFor(measuredSeconds);
    return meter.stop(frames, static_cast<double>(frames) * perFrame);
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
// against a plain SDL program that shows an empty window with SDL's choice.
void FirstPictureInAWindow(benchmark::State& state) {
    needDisplay(state);
    if (state.error_occurred()) return;
    const auto timed = [](const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto empty = [&] {
        return Figures{timed([] {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
            SDL_Init(SDL_INIT_VIDEO);
            SDL_Window* window = SDL_CreateWindow("", 0, 0, windowSize.x, windowSize.y, 0);
            SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            finishDrawing(renderer);
        })};
    };
    const auto ours = [&] {
        std::optional<Game> game;
        std::optional<Window> window;
        return Figures{timed([&] {
            Settings settings;
            settings.width = windowSize.x;
            settings.height = windowSize.y;
            game.emplace(settings).step();
            window.emplace(game->runtime(), Window::Kind::OnDisplay);
            game->step();
            window->draw();
            finishDrawing(window->renderer());
        })};
    };
    Figures game, plain, ratios;
    for ([[maybe_unused]] auto once : state)
        for (int run = 0; run < 9; ++run) {
            plain.push_back(inFreshProcess(empty).front());
            game.push_back(inFreshProcess(ours).front());
            ratios.push_back(game.back() / plain.back());
        }
    state.counters["game_ms"] = median(game);
    state.counters["empty_window_ms"] = median(plain);
    state.counters["ratio"] = median(ratios);
}

void once(benchmark::internal::Benchmark* each) {
    each->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(FirstPictureInAWindow)->Apply(once);
BENCHMARK(EmptyWindow)->Apply(once);
BENCHMARK(PlainSprites)->Apply(once);
BENCHMARK_CAPTURE(IdleBoard, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(BusyBoard, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(IdleMap, auto, "auto") -> Apply(once);
BENCHMARK_CAPTURE(IdleBoard, opengl, "opengl")->Apply(once);
BENCHMARK_CAPTURE(BusyBoard, opengl, "opengl")->Apply(once);

}  // namespace
}  // namespace tarnwick
