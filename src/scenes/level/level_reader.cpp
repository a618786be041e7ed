/*
 * Sets up the level file's parser together with the notice for its messages, and connects the
 * parser to storage, network and progress through one table of functions. The parser calls out
 * through that table alone for these services, so they can be exchanged here.
 */
#include "scenes/level/level_reader.h"

#include "online/game_configs.h"
#include "online/level_file_copies.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "scenes/ui/widgets.h"
#include "shell/screens/level_notices.h"
#include "shell/social/social_hub.h"

namespace tarnwick {

void addLevelReader(Object& root) {
    constexpr int overlayLayer = 5;
    Object& reader = root.addChild("LevelReader");
    Object& plate = ui::panel(reader, "ui/card", {440, 110}, {0, 0, -5});
    plate.setLayer(overlayLayer);
    reader.add<KovoLevelParserXML>();
    reader.add<LevelNotices>().notice = ui::label(plate, "", {0, 2}, {.size = 28, .fill = ui::ink, .maxWidth = 400});
    // Hidden only after the notice has been given its label, which is a child of this plate.
    plate.setActive(false);

    // The table is static, so one set serves the whole program. Whether downloading is possible is
    // asked once, here, and a null entry means that it is not. The small lambdas read their
    // variables anew at each call.
    KovoLevelParserXML::services = {
        .cachedPath = &levelFileCopies::cachedPath,
        .readCached = &levelFileCopies::readCached,
        .save = &levelFileCopies::save,
        .download = levelFileCopies::canDownload() ? &levelFileCopies::download : nullptr,
        .whenKnown = &FBMainMenu::whenProbed,
        .isOn = [] { return FBMainMenu::IsInternetON; },
        .refreshAsked = &GameConfigs2015::UpdateXMLEvent,
        .counted =
            [](int mapLevels, int challengeLevels) {
                StoreManager::mapLevels = mapLevels;
                StoreManager::challengeLevels = challengeLevels;
                // Comes last, when both new counts are stored.
                StoreManager::fitStarsToLevels();
            },
        .launched = &StoreManager::SetPrefs,
        .chosenLevel = [] { return StoreManager::openedLevel; },
        .showMessage = &LevelNotices::showMessage,
        .hideMessage = &LevelNotices::hideMessage,
        .refuseLevel = &LevelNotices::refuseLevel,
        .checkSkipLevel = &gameConfigs::turnOnSkipSwitch,
    };
}

}  // namespace tarnwick
