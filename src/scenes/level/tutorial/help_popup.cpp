/*
 * Builds the popup of help pages, and for the map also the board pieces, effects and camera that
 * the pages need there. The popup's tint, backdrop, pages and continue button are all handed to
 * one HelpManager on its root. The map's copy sits on a layer of its own, and the object returned
 * is its camera's, so activating that object brings the help into view.
 */
#include "level/tutorial/help_manager.h"
#include "rules/engine/display/custom_animations.h"
#include "scenes/level/board_builder.h"
#include "scenes/level/board_effects.h"
#include "scenes/level/level_units.h"
#include "scenes/level/tutorial/tutorial.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

constexpr int mapHelpLayer = 16;
constexpr float popupDepth = -21;

}  // namespace

void addHelpPopup(Object& parent) {
    Object& popup = ui::group(parent, "HelpPopup", {designSize.x * 1.5f, 0, popupDepth});
    HelpManager& help = popup.add<HelpManager>();
    help.HelpPrefabs = helpPages();

    help.Tint = ui::tint(popup, "HelpTint", 0.9f);
    help.Tint->setActive(false);
    help.HelpBG = ui::touchable(ui::backdrop(popup, "backgrounds/level_0", 0.8f), screenSize());
    ui::popup(popup, "HelpFrame", "", {490, 660}, {0, 0, 0.5f});

    Object& footer = ui::group(popup, "Footer", {0, -140});
    help.ContinueBtn = ui::buttonFace(footer, "HelpContinue", "Continue", ui::units(0, -5.31f, -1));
    help.ContinueBtn->add<HelpContinue>();
}

Object& addMapHelp(Object& root) {
    Object& corner = root.addChild("Help");
    corner.setLayer(mapHelpLayer);
    corner.setUnitsPerPixel(levelPixel);
    addPieceKinds(corner.addChild("PiecesManager"));
    setBoardEffects(corner.add<CustomAnimations>());
    addHelpPopup(corner);

    Object& eye = corner.addChild("HelpCam");
    // Half the screen's height in level units: on a screen 800 high, 400 times `levelPixel`.
    Camera& camera = eye.add<Camera>(levelPixel * screenSize().y / 2);
    camera.layers = layerBit(mapHelpLayer);
    camera.depth = 30;
    eye.setActive(false);
    return eye;
}

}  // namespace tarnwick
