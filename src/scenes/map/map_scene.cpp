/*
 * Puts the whole map scene together: camera and sounds first, then the scrolling world and the
 * overlay, then the popups, the header and the scenery. The parts share one MapAnchors, through
 * which they hang their objects and fill in the fields of the board and the lives. It also holds
 * the popup helper that the other map parts use.
 */
#include "presentation/screen_adaptation.h"
#include "progress/count_timer.h"
#include "scenes/decor.h"
#include "scenes/map/booster_shop.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/small_pages.h"
#include "scenes/online/social.h"
#include "scenes/scenes.h"
#include "scenes/sound_switches.h"
#include "scenes/title/garden.h"
#include "shell/map/level_map.h"
#include "shell/map/lives_page.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

void addPartingClouds(Object& overlay) {
    Object& clouds = ui::group(overlay, "IntroClouds");
    LsCam& intro = overlay.addChild("LsCam").add<LsCam>();
    intro.Cloud1 = addCloudBank(clouds, "Cloud1", -1);
    intro.Cloud2 = addCloudBank(clouds, "Cloud2", 1);
    intro.cam1 = clouds;
    // After a level they only fringe the screen, so as not to hide the walker's hop or a popup.
    if (LController::isnextClicked || LController::ChallengeMode) {
        // Popups lie at a negative depth, so this puts the clouds behind them.
        clouds.localPosition.z = 19;
        // On a screen 800 high the banks move 310 pixels from the middle, one down and one up.
        const float parted = (screenSize().y / 2 - 90) * clouds.unitsPerPixel();
        intro.Cloud1->localPosition.y = -parted;
        intro.Cloud2->localPosition.y = parted;
    }
}

}  // namespace

Object& addMapPopup(const MapAnchors& map, std::string name, std::string title, Vec2 size, float grownScale) {
    Object& holder = ui::group(map.overlay, name + " holder", {0, 0, mapPopupDepth});
    // The holder's units shrink by the scale that the page will grow to. With a `grownScale` of 2
    // they are halved, and the page at scale 2 is back at its design size.
    holder.setUnitsPerPixel(map.overlay.unitsPerPixel() / grownScale);
    Object& page = ui::popup(holder, std::move(name), std::move(title), size);
    page.setScale(0);
    return page;
}

// The components wake in this order, and the later ones count on the earlier.
void buildMapScene(Object& root) {
    ui::mainCamera(root).depth = 1;
    addSoundPlayer(root, "music/map");
    root.addChild("GardenSounds").add<GardenSounds>();
    UIResolutionSet& fit = root.addChild("ResolutionSet").add<UIResolutionSet>();
    Object& world = root.addChild("Map");
    Object& overlay = root.addChild("Overlay");
    // Both components must exist before any part is added, since the parts write straight into
    // their fields.
    const MapAnchors map{root, overlay, overlay.add<TargetBoard>(), overlay.add<UpdateLives>()};
    map.board.BlackImage = ui::tint(overlay, "BlackImage", TargetBoard::tintOverSettings);

    map.board.loadingFrndsTxt = addScoreStrip(root);
    addLevelStartPopup(map);
    addBoosterShop(overlay);
    addStorePages(map);
    addUnlockNotice(map);
    addOfferPages(map);
    addChallengePopup(map);
    addSpinWheel(map);
    addUpdatePopup(overlay);
    // The lives page is built first because the header's lives button keeps a reference to it. The
    // scenery in turn needs the header.
    Object& header = addHeader(map, addLivesPage(map));
    Object& settings = addSettingsPanel(map);
    addScenery(world, header);
    addPartingClouds(overlay);
    overlay.add<randomFBPopup>();

    fit.UIObjects = {{.MainObject = world}, {.MainObject = overlay}, {.MainObject = settings}};
}

}  // namespace tarnwick
