#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace tarnwick {

class Label;
class WinningConditions;

// Where things fly: in front of the board and the top panel, behind the popups.
inline constexpr float flightDepth = -10;

// In the order of the goal panel.
enum class GoalKind { Colour, Rock, Lock, Frozen, Key, Shaded, Treasure, Merge, Character };

// Something that a level asks to have collected or cleared.
struct Goal {
    GoalKind kind;
    Template icon;
    int count = 0;
    int colour = 0;
};

// The level's goals, the score aside.
std::vector<Goal> objectGoals(const WinningConditions& referee);

// On a rescue level the colours have no count: the creature's health is what matters.
bool showsCount(const Goal& goal);

// Scales an object so that its longer side is `size`, in its parent's units.
void fitIcon(Object& icon, float size);

// The icon keeps its template's name, by which collected pieces know where to fly.
Object& addIcon(const Goal& goal, Object& parent, Vec3 local, float size);

// Null without a template.
Label* addText(const Template& look, Object& parent, Vec3 local, std::string text);

}  // namespace tarnwick
