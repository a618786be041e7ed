#pragma once

#include "platform/per_run.h"
#include "platform/scene/object.h"

namespace tarnwick {

class BoardState;
class VisualManager;
class LevelGoals;

// Publishes the level's main components, names its pools, and fits objects to the size of a cell.
class BoardUtils {
public:
    static constexpr const char* gmPanelName = "GameManagerPanel";
    static constexpr const char* panelPoolName = "Panels";
    static constexpr const char* piecePoolName = "Pieces";
    static constexpr const char* particlePoolName = "Particles";

    static inline Ref<BoardState> gm;
    // The level's goals, which its referee extends: set as the level opens, before any cell is built, and so the
    // one handle that the referee's own `WinningConditions::obj` follows.
    static inline Ref<LevelGoals>& wc = perLevel<Ref<LevelGoals>>();
    static inline Ref<VisualManager> vm;

    static bool isPooling();
    // Of the object's own renderer, or else of the first among its children, in the object's coordinates.
    static Bounds findObjectBounds(const Object& object);

    // Scales the object until its longer side is `ratio` cells, and makes its collider a square of that side.
    static void autoScaleRatio(Object& object, float ratio);
    static void autoScale(Object& object) { autoScaleRatio(object, 1); }
    static void autoScalePanel(Object& object) { autoScaleRatio(object, 1); }
    static void autoScaleHexagon(Object& object) { autoScaleRatio(object, 1.156f); }
    static void autoScalePadded(Object& object);
};

}  // namespace tarnwick
