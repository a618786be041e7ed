/*
 * Sends objects to a target either straight or through a path of three points. The flight in world
 * coordinates sets its own pace on an arc and reports its landing to the engine, while the one
 * within the parent keeps the caller's time and reports nothing.
 */
#include "rules/engine/display/arc_flight.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/tween/tween.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"

namespace tarnwick {
namespace {

constexpr float secondsPerUnit = 0.05f;
constexpr float swollenScale = 1.171875f;
constexpr float swellTime = 0.3f;
constexpr float deepestDip = 1.5f;
constexpr float beforeTheBoard = -1;

}  // namespace

void PerabolicPath::FollowTarget(Object& obj, MovePath customPath, Vec3 TargetPosition, float TimeToTravel) {
    if (customPath == MovePath::Linear) {
        tween::moveTo(obj, axes(TargetPosition), TimeToTravel);
        return;
    }
    // Measured along the straight line, not along the arc.
    const float time = glm::distance(obj.position(), TargetPosition) * secondsPerUnit;
    // The swell ends as the object lands: a flight of 20 units takes 1 second, so it starts at
    // 0.7. On flights shorter than the swell it starts at once.
    tween::scaleTo(obj, {swollenScale, swollenScale}, swellTime).delay(std::max(0.f, time - swellTime));
    Tween flight = tween::along(obj, Path(obj.position(), TargetPosition, true), time).linear();
    if (BoardState* engine = BoardUtils::gm.get()) flight.then(*engine, [engine, &obj] { engine->EndTweeen(obj); });
}

void PerabolicPath::FollowTarget(Object& obj, MovePath customPath, Vec3 currentPos, Vec3 TargetPosition,
                                 float TimeToTravel) {
    // `currentPos` plays no part here: the object leaves from where it stands.
    if (customPath == MovePath::Linear)
        tween::moveTo(obj, axes(TargetPosition), TimeToTravel);
    else
        tween::alongLocal(obj, Path(currentPos, TargetPosition, false), TimeToTravel);
}

std::vector<Vec3> PerabolicPath::Path(Vec3 initialPos, Vec3 targetPos, bool ChangeZ) {
    if (ChangeZ) initialPos.z = targetPos.z = beforeTheBoard;
    const Vec3 part = (targetPos - initialPos) / (ChangeZ ? 12.f : 2.f);
    // A target 12 higher on the board's arc puts the middle point 1 below the start, and a rise of
    // 18 or more reaches the full dip. A target below the start gives no dip.
    const Vec3 middle{initialPos.x + part.x, initialPos.y - std::clamp(part.y, 0.f, deepestDip),
                      std::min(initialPos.z, targetPos.z)};
    return {initialPos, middle, targetPos};
}

}  // namespace tarnwick
