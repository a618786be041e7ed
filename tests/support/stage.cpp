/*
 * Turns a build function into a game of one scene, which gets its camera before the function runs,
 * and launches it within the constructor.
 */
#include "support/stage.h"

#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

SceneDefinition bareScene(std::function<void(Object&)> build) {
    return {"Stage", [build](Object& root) {
                ui::mainCamera(root);
                // The default is an empty function, and calling that would throw.
                if (build) build(root);
            }};
}

}  // namespace

Stage::Stage(std::function<void(Object& root)> build, Settings settings)
    : TestDriver({bareScene(std::move(build))}, std::move(settings)) {
    launch();
}

}  // namespace tarnwick
