#pragma once

#include "platform/scene/component.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class PanelDefinition;

// Takes the touches on a piece's object. A drag onto a neighbour is a swap; with a power selected, a touch uses it.
class PieceTracker : public Component {
public:
    static constexpr int counterNotLoaded = -100;

    static inline bool& isBeingDragged = perLevel(false);
    static inline Cell& dragOrigin = perLevel<Cell>();
    static inline bool& ZarekCharswitch = perLevel(false);  // The swap being attempted is a climber's step.

    Cell arrayRef;
    // A timer bomb's count, and whether it has yet seen the board at rest.
    int Counter = counterNotLoaded;
    bool isStabilized = false;

    // A climber's step: a free swap that the player did not make.
    static void ZarekSwap(Cell from, Cell to);
    static bool IsBlockerPanel(const PanelDefinition* panelDefinition);

private:
    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerTap() override;
};

}  // namespace tarnwick
