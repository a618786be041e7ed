#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "rules/engine/cell.h"
#include "rules/pieces/powers.h"

namespace tarnwick {

// A place in the level as it is laid out for 9:16 or, when `local`, in the parent of the object that goes there.
struct HelpPlace {
    Vec3 at{0};
    bool local = false;
};

// One screen of the new-user help.
struct HelpStep {
    // An entry of NewUserHelp::messageObject or, when `board`, of message_Go.
    struct Message {
        int entry;
        std::optional<HelpPlace> place;
        bool board = false;
        float scale = 2.5f;
        float delay = 0;
    };

    // The move that the step shows: a hand drags the piece of `from` onto that of `to`, in a frame round the two.
    struct Swap {
        Cell from, to;
        float frameDepth = -2;
    };

    enum class Lift { None, Back, Front };

    int number;
    std::optional<Message> message;  // A step without one hides the dimming.
    std::optional<Swap> swap;
    std::vector<Cell> lifted;         // These pieces stand in front of the dimming,
    std::vector<Cell> foremost;       // and these in front of its second layer too,
    bool secondLayer = false;         // which is shown.
    Lift liftedPanel = Lift::None;    // Of the cell that teaches a blocker.
    std::optional<Cell> untouchable;  // A piece that would spoil the lesson.
    std::optional<HelpPlace> okButton;
    std::optional<Power> litPower;  // Its button is lit, and the hand taps it until the player does.
    bool closes = false;
};

// The levels that introduce a blocker or a treasure have one here.
inline constexpr Cell teachingCell{3, 4};

// Null for a number that has no content.
const HelpStep* findHelpStep(int number);

}  // namespace tarnwick
