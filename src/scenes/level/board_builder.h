#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

class PieceDefinition;

// Adds every piece kind to the object, and gives them in table order.
std::vector<PieceDefinition*> addPieceKinds(Object& manager);

// Adds the engine object, set up for the level that has just been read, and returns it.
Object& addBoard(Object& stage);

// The crate that the pieces fly into, the banner and the spinner.
void addReshuffleProps(Object& stage, Object& engine);

}  // namespace tarnwick
