#pragma once

#include <vector>

#include "platform/scene/scene.h"

// The looks of each piece kind, by skin number: the six fruits first, and at 9 to 11 the stages of the merge object.
namespace tarnwick::skins {

inline constexpr int starFruit = 2;

// The fruit that a colour is drawn as. Bananas take the pear's colour, and would be hard to tell from star fruit, so
// on their levels those two change places.
int fruitOf(int colour);

std::vector<Template> fruits();
std::vector<Template> horizontalStripes();
std::vector<Template> verticalStripes();
std::vector<Template> bombs();
std::vector<Template> colourBalls();
std::vector<Template> blasters();
std::vector<Template> treasures();
std::vector<Template> climbers();
std::vector<Template> timerBombs();

}  // namespace tarnwick::skins
