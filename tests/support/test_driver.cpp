/*
 * Starts a driver on a temporary folder of its own, unless the settings already name a data
 * folder.
 */
#include "support/test_driver.h"

namespace tarnwick {
namespace {

Settings withDataFolder(Settings settings, const TempFolder& fresh) {
    if (settings.dataDir.empty()) settings.dataDir = fresh.path();
    return settings;
}

}  // namespace

// The folder belongs to the first base, so it exists before the Driver base is built.
TestDriver::TestDriver(std::vector<SceneDefinition> scenes, Settings settings, unsigned seed)
    : Driver({.settings = withDataFolder(std::move(settings), folder), .seed = seed, .scenes = std::move(scenes)}) {}

}  // namespace tarnwick
