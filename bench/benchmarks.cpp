// What a player would feel, measured on the real game. The figures are the counters at the end of each row. Every
// measurement runs in a fresh process, so that none warms another's caches.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bot/bot.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "measure.h"
#include "online/game_configs.h"
#include "online/remote_pictures.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/render/draw_list.h"
#include "support/level.h"
#include "support/loopback_server.h"
#include "support/pictures.h"

namespace tarnwick {
namespace {

using Figures = std::vector<double>;

// Reports the median of each figure over `runs` processes.
void report(benchmark::State& state, int runs, const std::vector<const char*>& names,
            const std::function<Figures()>& work) {
    // Holds one column per name, filled with one value per process. A row must have at least as
    // many figures as there are names, in the same order, or at() throws. With 3 runs and 4 names
    // this ends as 4 columns of 3 values, and each median is taken down a column.
    std::vector<Figures> columns(names.size());
    // Runs once, since every benchmark here is registered with a single iteration. Repetition
    // comes from the inner loop, so the library's own time for the row covers all the runs
    // together with their setup.
    for ([[maybe_unused]] auto once : state) {
        for (int run = 0; run < runs; ++run) {
            const Figures row = inFreshProcess(work);
            for (std::size_t i = 0; i < names.size(); ++i) columns[i].push_back(row.at(i));
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) state.counters[names[i]] = median(columns[i]);
}

void enterLevel(Driver& game, int level) {
    turnOffHelp(game);
    startLevel(game, level);
    untilRest(game);
}

// A renderer may put its work off until somebody looks at the result.
void finishDrawing(SDL_Renderer* renderer) {
    // Reading back a pixel makes SDL flush its queued commands and wait for the result. One pixel
    // is enough for that and keeps the cost of the copy small.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Drawing alone could return before the work is done, so the read belongs inside whatever is being
// timed.
void showFrame(Window& window) {
    window.draw();
    finishDrawing(window.renderer());
}

void LogicWhileTheBotPlays(benchmark::State& state) {
    report(state, 3, {"times_real_time"}, [] {
        // Both sums are in seconds, game time and real time. They are added up over the five seeds
        // before the division, so a long game weighs more than a short one: 300 s played in 2 s
        // gives 150.
        double played = 0, spent = 0;
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Game game({}, seed);
            enterLevel(game, benchLevel);
            // Read after the level has been entered, so that neither sum includes the way in.
            const double start = gameTime();
            spent += millisecondsOf([&] { Bot(game).play(); }) / 1000;
            played += gameTime() - start;
        }
        return Figures{played / spent};
    });
}

// Two colour balls swapped clear the whole board.
void BusiestStep(benchmark::State& state) {
    report(state, 7, {"worst_ms", "most_sprites"}, [] {
        std::vector<std::string> rows(9, ". . . . . . . . .");
        // Cells are parted by spaces, so the two balls stand in columns 3 and 4 counted from zero.
        // Row 4 is the middle of nine, and the swap below names just these two cells.
        rows[4] = ". . . @ @ . . . .";
        Level level({}, rows);
        level.startSwap({3, 4}, {4, 4});
        DrawList list;
        double worst = 0, sprites = 0;
        // Eight seconds of game time, one step at a time.
        for (int step = 0; step < 8 * stepsPerSecond; ++step) {
            // A step is timed together with collecting its draw list, and only the slowest one is
            // kept.
            worst = std::max(worst, millisecondsOf([&] {
                                 level.step();
                                 list.collect(DrawList::cameras());
                             }));
            // This second collection, for the main camera, only serves the sprite count, so it
            // stays outside the timed part.
            list.collect(*Camera::main());
            sprites = std::max(sprites, static_cast<double>(list.items().size()));
        }
        return Figures{worst, sprites};
    });
}

// The plain sprites are as many as the level's and cover the same rectangles, but are straight SDL copies of one
// small picture.
void DrawingALevel(benchmark::State& state, const char* renderer) {
    report(state, 3, {"level_ms", "plain_ms", "ratio", "sprites"}, [renderer] {
        // SDL reads this hint when a renderer is created, so it has to be set before the window is
        // built.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
        Game game;
        enterLevel(game, benchLevel);
        Window window(game.runtime(), Window::Kind::Offscreen);
        SDL_Renderer* sdl = window.renderer();

        DrawList list;
        list.collect(*Camera::main());
        std::vector<SDL_Rect> places;
        for (const DrawList::Item& item : list.items()) {
            // Other items are taken as a unit square that the pose moves and scales into place.
            // Labels get a fixed box of 60 by 30 instead, an approximation of their text.
            const Bounds box = item.pose.apply(item.label ? Bounds{{}, {60, 30}} : Bounds{{}, {1, 1}});
            places.push_back({static_cast<int>(box.min().x), static_cast<int>(box.min().y),
                              static_cast<int>(box.size.x), static_cast<int>(box.size.y)});
        }
        constexpr int side = 128;
        // The top byte is alpha in ARGB8888: 0xc0 is 192 of 255, so the picture is partly
        // transparent and must really be blended.
        const std::vector<Uint32> pixels(side * side, 0xc0ff8040);
        SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        // The pitch is the bytes in one row: 128 pixels of 4 bytes make 512.
        SDL_UpdateTexture(picture, nullptr, pixels.data(), side * sizeof(Uint32));
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);

        Figures level, plain;
        // The two kinds of frame take turns, so a change in the machine's speed during the run
        // touches both alike.
        for (int frame = 0; frame < 60; ++frame) {
            level.push_back(millisecondsOf([&] { showFrame(window); }));
            plain.push_back(millisecondsOf([&] {
                SDL_RenderClear(sdl);
                for (const SDL_Rect& place : places) SDL_RenderCopy(sdl, picture, nullptr, &place);
                SDL_RenderPresent(sdl);
                finishDrawing(sdl);
            }));
        }
        return Figures{median(level), median(plain), median(level) / median(plain), static_cast<double>(places.size())};
    });
}

Figures emptyWindow() {
    return {millisecondsOf([] {
        // The video driver is picked inside SDL_Init, so the hint comes first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 540, 960, 0), -1, 0);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
    })};
}

void LaunchToFirstPicture(benchmark::State& state) {
    report(state, 9, {"game_ms", "empty_window_ms", "ratio"}, [] {
        // Measured in a process of its own, so that SDL is not already started here when the
        // game's turn comes.
        const double empty = inFreshProcess(emptyWindow).front();
        // Declared outside the timed work so that tearing down is not counted. The window is
        // destroyed before the game whose runtime it was given, because locals go in reverse
        // order.
        std::optional<Game> game;
        std::optional<Window> window;
        // As the game starts in a window: the first scene is up before the window opens.
        const double ours = millisecondsOf([&] {
            game.emplace().step();
            window.emplace(game->runtime(), Window::Kind::Offscreen);
            game->step();
            showFrame(*window);
        });
        return Figures{ours, empty, ours / empty};
    });
}

// The longest that the picture stands still, from the request until the new scene has been up for half a second.
void SceneChanges(benchmark::State& state) {
    report(state, 5, {"to_map_ms", "to_level_ms", "to_title_ms"}, [] {
        Game game;
        Window window(game.runtime(), Window::Kind::Offscreen);
        const auto longestFrameUntil = [&](const std::string& scene) {
            double longest = 0;
            // Frames of the old scene count too, up to the change itself. The name is checked
            // first, so the half second is that of the new scene.
            while (loadedSceneName() != scene || sceneTime() < 0.5) {
                longest = std::max(longest, millisecondsOf([&] {
                                       game.step();
                                       showFrame(window);
                                   }));
            }
            return longest;
        };
        game.launch();
        // The result is dropped on purpose: the map's figure starts only once the loading screen
        // has been up for half a second.
        longestFrameUntil("Loading");
        const double map = longestFrameUntil("LevelSelection");
        chooseLevel(game, benchLevel);
        loadSceneAsync("InGame");
        const double level = longestFrameUntil("InGame");
        loadSceneAsync("Menu");
        return Figures{map, level, longestFrameUntil("Menu")};
    });
}

void MemoryOverAHundredLevels(benchmark::State& state) {
    report(state, 1, {"first_level_MB", "most_MB", "levels_41_to_60_MB", "levels_81_to_100_MB"}, [] {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        Game game;
        Window window(game.runtime(), Window::Kind::Offscreen);
        Figures sizes;
        // One game and one window live through all hundred levels, so whatever a level leaves
        // behind adds up in the later sizes.
        for (int level = 1; level <= 100; ++level) {
            goToMap(game);
            window.draw();
            enterLevel(game, level);
            for (int move = 0; move < 3; ++move) {
                Bot(game).play(1);
                window.draw();
            }
            sizes.push_back(residentMegabytes());
        }
        // Level n is at index n - 1, and the end of a range is left out: indexes 40 to 59 are
        // levels 41 to 60. Memory that has stopped growing gives nearly equal medians for the two
        // stretches.
        return Figures{sizes.front(), std::ranges::max(sizes), median({&sizes[40], &sizes[60]}),
                       median({sizes.begin() + 80, sizes.end()})};
    });
}

// The longest step on the map while two pictures that the configuration names arrive, the largest that the game takes
// against the smallest, and the memory that they keep.
void PicturesArriving(benchmark::State& state) {
    report(state, 5, {"largest_ms", "smallest_ms", "ratio", "largest_MB"}, [] {
        const auto arrive = [](int side) {
            // The server is declared before the game and so outlives it. Each call builds its own
            // pair of them.
            LoopbackServer server;
            server.serve("/picture.png", pngOf(side));
            Game game({.network = NetworkMode::On});
            game.openMap();
            // Taken with the map already open, so the difference holds what came after it.
            const double before = residentMegabytes();
            // Keeps the arrived sprites alive until the memory is read at the end. The callbacks
            // refer to this vector, and the loop below does not end before both have added to it.
            std::vector<Sprite> pictures;
            for (int picture = 0; picture < 2; ++picture)
                fetchPicture(server.url("/picture.png"), *GameConfigs2015::mee,
                             [&](const Sprite& arrived) { pictures.push_back(arrived); });
            double longest = 0;
            while (pictures.size() < 2) longest = std::max(longest, millisecondsOf([&] { game.step(); }));
            return std::pair(longest, residentMegabytes() - before);
        };
        const auto [smallest, _] = arrive(64);
        const auto [largest, megabytes] = arrive(1024);
        return Figures{largest, smallest, largest / smallest, megabytes};
    });
}

// A single iteration, because report already repeats the work. Otherwise the library would choose
// a count itself and multiply the runs.
void once(benchmark::internal::Benchmark* each) {
    each->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(LogicWhileTheBotPlays)->Apply(once);
BENCHMARK(BusiestStep)->Apply(once);
// The second argument names the row and the third is passed on as the renderer.
BENCHMARK_CAPTURE(DrawingALevel, opengl, "opengl")->Apply(once);
BENCHMARK_CAPTURE(DrawingALevel, software, "software")->Apply(once);
BENCHMARK(LaunchToFirstPicture)->Apply(once);
BENCHMARK(SceneChanges)->Apply(once);
BENCHMARK(MemoryOverAHundredLevels)->Apply(once);
BENCHMARK(PicturesArriving)->Apply(once);

}  // namespace
}  // namespace tarnwick
