#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tarnwick {

enum class MovePath { Linear, Perabolic };

// Flights along an arc that dips before it climbs to its target.
struct PerabolicPath {
    // From where the object stands to a place in the world. An arc takes its time from its length, swells the object
    // as it lands and hands it back to the engine's EndTweeen; `TimeToTravel` is for a straight flight only.
    static void FollowTarget(Object& obj, MovePath customPath, Vec3 TargetPosition, float TimeToTravel = 1);
    // An arc between two places in the parent, or a straight flight to a place in the world.
    static void FollowTarget(Object& obj, MovePath customPath, Vec3 currentPos, Vec3 TargetPosition,
                             float TimeToTravel);

    // Start, middle and target. `ChangeZ` is the board's arc: in front of the pieces, with its dip near the start.
    static std::vector<Vec3> Path(Vec3 initialPos, Vec3 targetPos, bool ChangeZ);
};

}  // namespace tarnwick
