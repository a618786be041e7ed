#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// Lets what is drawn by its object and the objects below it show only within some upright boxes, such as the runs of
// cells in the columns of a board. A picture is cut to one box: of those that its middle lies across from, the
// nearest along the run, or else the nearest of all. It may reach past that box's sides by `sideReach`, but never past
// its ends, so that nothing shows twice however the boxes lie. A picture turned by a quarter is cut in the same way;
// one turned otherwise is drawn whole when its middle is in its box, and not at all when it is not. Labels are not
// cut.
class ClipArea : public Component {
public:
    ClipArea() : Component(Role::Clips) {}

    std::vector<Bounds> boxes;  // In the object's coordinates.
    float sideReach = 0;        // The same.
};

}  // namespace tarnwick
