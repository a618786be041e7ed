#pragma once

#include "scenes/ui/widgets.h"

// The parts of the level map. The scenery scrolls under a camera of its own; the rest lies over it on the overlay.
namespace tarnwick {

class TargetBoard;
class UpdateLives;

// What the parts hang on.
struct MapAnchors {
    Object& root;
    Object& overlay;  // It shrinks on a narrow screen.
    TargetBoard& board;
    UpdateLives& lives;
};

// In front of the tint.
inline constexpr float mapPopupDepth = -12;

// Adds the map's controller to `world`, and gives it the pieces, the walker and the camera.
void addScenery(Object& world, Object& header);

// Coins and lives at the top, the wheel and the challenges at the bottom.
Object& addHeader(const MapAnchors& map, Object& livesPage);

void addLevelStartPopup(const MapAnchors& map);
// The panel reckons with the screen's shape by itself, so it is given apart from its contents, which shrink.
Object& addSettingsPanel(const MapAnchors& map);
void addChallengePopup(const MapAnchors& map);
void addSpinWheel(const MapAnchors& map);
Object& addLivesPage(const MapAnchors& map);
void addStorePages(const MapAnchors& map);
void addUnlockNotice(const MapAnchors& map);
void addOfferPages(const MapAnchors& map);

// A page on the overlay, at scale zero, whose contents have their design size once it has grown to `grownScale`.
Object& addMapPopup(const MapAnchors& map, std::string name, std::string title, Vec2 size, float grownScale = 1);

}  // namespace tarnwick
