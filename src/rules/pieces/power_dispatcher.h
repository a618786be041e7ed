#pragma once

#include "platform/scene/component.h"
#include "rules/pieces/powers.h"

namespace tarnwick {

class Board;

// Applies the selected power to the cell that the player touches. It stands apart from the pieces, because the touched
// piece may have moved or gone by the time the power goes off.
class PowerDispatcher : public Component {
public:
    static inline Ref<PowerDispatcher> mee;

    // A touch on a piece while a power is selected. Only a selection's first touch counts.
    void touch(Board& cell);
    // The selection has changed: what was pending for the old one is dropped.
    void forgetTouch();
    // A touch has been taken whose blow has not yet landed.
    bool isStriking() const { return dispatch_.pending() || swing_.pending(); }

private:
    void onCreate() override;

    void makedelay(Board& cell);
    void makedelay_power();
    void apply(Power power, Board& cell);
    void useLollipop(Board& cell);
    void AfterLollyPopAnim(Board& cell);
    void changecolor();

    Task dispatch_;
    Task deselection_;
    Task swing_;  // The latest lollipop's.
};

}  // namespace tarnwick
