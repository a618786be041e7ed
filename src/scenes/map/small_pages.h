#pragma once

#include "scenes/ui/widgets.h"

namespace tarnwick {

// The page about the game and its maker, hidden.
Object& addAboutPage(Object& parent, ui::Place at = {});

// The popup that sends the player to the store for a newer version, hidden.
void addUpdatePopup(Object& parent);

}  // namespace tarnwick
