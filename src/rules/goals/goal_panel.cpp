/*
 * Fills the goal panel with an icon and, where it has one, a counter for each goal. setUpTypes
 * chooses and centres the slots; placeGoal then creates the objects and leaves them with the
 * referee, whose goal checks and flights use them later. Slots beyond the goals are hidden, and
 * goals beyond the slots are left out.
 */
#include <algorithm>

#include "platform/log.h"
#include "rules/goals/goal_icons.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {
namespace {

constexpr float iconSize = 3;
// Below a slot's marker.
constexpr float iconDrop = 3.55f;
// An icon without a counter hangs lower, into the room that the number would have taken.
constexpr float loneIconDrop = 4.05f;
constexpr float counterDrop = 5.2f;
constexpr float counterDepth = -3.5f;

// The result is a reference, so placeGoal can store the new label in the referee's own field.
Ref<Label>& counterOf(WinningConditions& referee, const Goal& goal) {
    switch (goal.kind) {
        case GoalKind::Colour: return referee.desc[goal.colour];
        case GoalKind::Rock: return referee.RockCountText;
        case GoalKind::Lock: return referee.LockCountText;
        case GoalKind::Frozen: return referee.FrozenCountText;
        case GoalKind::Key: return referee.BearCountText;
        case GoalKind::Shaded: return referee.ShadedPanelText;
        case GoalKind::Treasure: return referee.treasureText;
        case GoalKind::Merge: return referee.MergeText;
        case GoalKind::Character: break;
    }
    return referee.CharText;
}

void placeGoal(WinningConditions& referee, const Goal& goal, Vec2 slot) {
    Object& panel = *referee.placeholderPanel;
    const float drop = showsCount(goal) ? iconDrop : loneIconDrop;
    Object& icon = addIcon(goal, panel, {slot.x, slot.y - drop, 0}, iconSize);
    // The index has to be taken before the icon is appended: with two colour icons in TargetRef
    // the size is 2, which is the place the key icon gets.
    if (goal.kind == GoalKind::Key) referee.KeyTargetRef = static_cast<int>(referee.TargetRef.size());
    if (goal.kind == GoalKind::Treasure) referee.treasurepos = icon.position();
    if (goal.kind == GoalKind::Merge) icon.name = "mergeZarek";
    if (goal.kind == GoalKind::Colour || goal.kind == GoalKind::Key || goal.kind == GoalKind::Treasure)
        referee.TargetRef.emplace_back(icon);

    if (!showsCount(goal)) return;
    counterOf(referee, goal) =
        addText(referee.textHolder, panel, {slot.x, slot.y - counterDrop, counterDepth}, std::to_string(goal.count));
}

}  // namespace

void WinningConditions::setUpTypes() {
    if (!placeholderPanel) {
        log::error("Placeholder panel missing for types... unable to create.Check winning conditions script again!");
        return;
    }
    const std::vector<Goal> goals = objectGoals(*this);
    const std::size_t shown = std::min(goals.size(), CollectObjBoards.size());
    if (scoreGoalText) {
        scoreGoalText->text = std::to_string(scoreToReach);
        // The score has its place on the panel only when it is the level's sole goal.
        scoreGoalText->object().parent()->setActive(goals.empty() && isScoreGame);
    }
    for (std::size_t slot = 0; slot < CollectObjBoards.size(); ++slot) CollectObjBoards[slot]->setActive(slot < shown);
    // Leaving here also keeps back() and the index shown - 1 below from reaching into an empty
    // list.
    if (shown == 0) return;

    // The slots in use are centred on the room that all of them would take.
    const float unused = CollectObjBoards.back()->localPosition.x - CollectObjBoards[shown - 1]->localPosition.x;
    for (std::size_t slot = 0; slot < shown; ++slot) {
        Vec3& marker = CollectObjBoards[slot]->localPosition;
        // With markers at 0, 4, 8 and 12 and two goals, unused is 12 - 4 = 8, so the two move by 4
        // to 4 and 8, centred on 6. The reference moves the slot itself, so another call would
        // start from the shifted places.
        marker.x += unused / 2;
        placeGoal(*this, goals[slot], marker);
    }
}

}  // namespace tarnwick
