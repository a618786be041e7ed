/*
 * Runs the test driver on the game's own scenes, and waits for the map's button as well as its
 * scene.
 */
#include "support/game.h"

#include "scenes/scenes.h"

namespace tarnwick {

Game::Game(Settings settings, unsigned seed) : TestDriver(gameScenes(), std::move(settings), seed) {}

void Game::openMap() {
    untilScene("LevelSelection");
    untilButton("Setting_Btn");
}

}  // namespace tarnwick
