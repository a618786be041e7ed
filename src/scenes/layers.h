#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

// A layer with a camera of its own. What it shows is drawn over, and touched before, everything of a lower depth.
struct Overlay {
    int layer;
    int depth;
};

inline constexpr Overlay quitBoardOverlay{.layer = 8, .depth = 45};
inline constexpr Overlay sceneChangeOverlay{.layer = 5, .depth = 50};
inline constexpr Overlay exitPageOverlay{.layer = 7, .depth = 70};

// An object on the overlay's layer.
Object& addOverlayGroup(Object& parent, std::string name, Overlay overlay);
// The same with the overlay's camera, which shows the whole screen in design pixels whatever its shape.
Object& addOverlayCamera(Object& parent, std::string name, Overlay overlay);

}  // namespace tarnwick
