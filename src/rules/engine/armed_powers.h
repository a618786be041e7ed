#pragma once

#include "platform/geometry.h"

namespace tarnwick {

class Board;

// What the board asks of the player's powers while a level is played. The power strip answers, handed to the engine
// with the level; a level opened without it has no power armed, and every touch is the board's own.
class ArmedPowers {
public:
    virtual ~ArmedPowers() = default;

    // A touch on a piece while a power is selected goes to the power, and answers true.
    virtual bool takeTouch(Board& /*cell*/) { return false; }

    // While the lollipop is selected, a piece that is forced off a panel which takes the blow stays.
    virtual bool lollipopSelected() const { return false; }
    // Selected, not yet used, and in stock: a touched panel takes its blow.
    virtual bool lollipopReady() const { return false; }
    // It struck a panel: one is spent, and the selection goes.
    virtual void lollipopSpent() {}
    // Shows it striking there.
    virtual void swingLollipop(Vec3 /*world*/) {}

    // While the swapper is selected nothing merges: the pieces only change places.
    virtual bool swapperSelected() const { return false; }
    // The next swap stands even without a line.
    virtual bool swapsFreely() const { return false; }
    // It has stood: one is spent.
    virtual void freeSwapSpent() {}
};

}  // namespace tarnwick
