#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

class Camera;

// A layer with a camera of its own. What it shows is drawn over, and touched before, everything of a lower depth.
struct Overlay {
    int layer;
    int depth;
};

inline constexpr Overlay scoreStripOverlay{.layer = 13, .depth = 30};
inline constexpr Overlay quitBoardOverlay{.layer = 8, .depth = 45};
inline constexpr Overlay sceneChangeOverlay{.layer = 5, .depth = 50};
inline constexpr Overlay friendRowsOverlay{.layer = 11, .depth = 51};
inline constexpr Overlay requestRowsOverlay{.layer = 12, .depth = 52};
inline constexpr Overlay fakeLoadingOverlay{.layer = 14, .depth = 55};
inline constexpr Overlay advertOverlay{.layer = 6, .depth = 60};
inline constexpr Overlay consentOverlay{.layer = 15, .depth = 65};
inline constexpr Overlay exitPageOverlay{.layer = 7, .depth = 70};

// The size of a design pixel in every scene but the level.
inline constexpr float mapUnitsPerPixel = 5.88f / 480;

// An object on the overlay's layer.
Object& addOverlayGroup(Object& parent, std::string name, Overlay overlay);
// The same with the overlay's camera, which shows the whole screen in design pixels whatever its shape.
Object& addOverlayCamera(Object& parent, std::string name, Overlay overlay);
// A camera that shows the overlay only within a window, given in design pixels from the middle of the screen.
Camera& addWindowCamera(Object& parent, std::string name, Overlay overlay, Bounds window);

}  // namespace tarnwick
