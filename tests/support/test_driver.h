#pragma once

#include "driver/driver.h"
#include "driver/temp_folder.h"

namespace tarnwick {

// Holds the folder apart, so that it is made before the driver and removed after it.
struct OwnDataFolder {
    TempFolder folder;
};

// A driver on a fresh data folder, unless the settings name one, which is how a test quits and comes back.
class TestDriver : private OwnDataFolder, public Driver {
public:
    TestDriver(std::vector<SceneDefinition> scenes, Settings settings = {}, unsigned seed = 1);
};

}  // namespace tarnwick
