#include "scenes/level/level_reader.h"

#include "rules/engine/level/level_parser.h"
#include "scenes/ui/widgets.h"
#include "shell/social/social_hub.h"

namespace tarnwick {

void addLevelReader(Object& root) {
    constexpr int overlayLayer = 5;
    Object& reader = root.addChild("LevelReader");
    Object& plate = ui::panel(reader, "ui/card", {440, 110}, {0, 0, -5});
    plate.setLayer(overlayLayer);
    reader.add<KovoLevelParserXML>().notice =
        ui::label(plate, "", {0, 2}, {.size = 28, .fill = ui::ink, .maxWidth = 400});
    plate.setActive(false);
    KovoLevelParserXML::internet = {.whenKnown = &FBMainMenu::whenProbed,
                                    .isOn = [] { return FBMainMenu::IsInternetON; }};
}

}  // namespace tarnwick
