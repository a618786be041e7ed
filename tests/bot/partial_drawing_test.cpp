#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "bot/board_view.h"
#include "bot/forecast.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "support/game.h"

namespace tarnwick {
namespace {

std::vector<Uint8> pixelsOf(Window& window) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 3);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3);
    return pixels;
}

// With the software renderer only what changed is drawn again. While the bot plays a square and a hexagonal level,
// and on the map and under its level-start popup, what the window shows must stay what drawing it whole gives: nothing
// left behind, nothing missed.
TEST(PartialDrawing, LeavesThePictureThatDrawingItWholeGives) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Game game;
    Window window(game.runtime(), Window::Kind::Offscreen);
    const auto play = [&](int steps) -> int {
        int partial = 0;
        for (int step = 1; step <= steps; ++step) {
            if (boardAcceptsSwap())
                if (const auto swaps = bot::rankSwaps(bot::lookAtBoard()); !swaps.empty())
                    swapCells(game, swaps.front().from, swaps.front().to);
            game.step();
            const auto [frames, pixels] = window.painted();
            window.draw(false);
            const bool drawn = window.painted().first > frames;
            partial += drawn && window.painted().second - pixels < 540.0 * 960 / 2;
            // A frame left out shows the one before, which may differ from this by less than the eye can tell.
            if (step % 20 != 0 || !drawn) continue;
            const std::vector<Uint8> shown = pixelsOf(window);
            window.draw();
            const std::vector<Uint8> whole = pixelsOf(window);
            int worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i)
                worst = std::max(worst, std::abs(static_cast<int>(whole[i]) - static_cast<int>(shown[i])));
            // A tinted copy stretched in part may round differently by a step or two, and so may a turned copy, which
            // SDL turns the first time that its size is wanted and the game after: where one lies over another, three.
            if (worst > 3) {
                ADD_FAILURE() << "the picture differs by " << worst << " at step " << step;
                break;
            }
        }
        return partial;
    };
    game.openMap();
    window.draw();
    EXPECT_GT(play(120), 0) << "the map was never drawn in part";
    // The level-start popup, whose light turns over its sheet, the veil and the map's moving things.
    game.click("Level1");
    game.untilButton("TR_Play");
    EXPECT_GT(play(240), 0) << "the popup was never drawn in part";
    game.click("TR_Close");
    for (const int level : {15, 31}) {
        SCOPED_TRACE(level);
        turnOffHelp(game);
        startLevel(game, level);
        untilRest(game);
        window.draw();
        EXPECT_GT(play(600), 0) << "the level was never drawn in part";
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

}  // namespace
}  // namespace tarnwick
