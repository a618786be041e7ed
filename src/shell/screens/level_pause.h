#pragma once

namespace tarnwick {

// To be called when a popup that paused the level has closed. Popups can lie over one another, so play goes on only
// if that was the last of them.
void resumeUnlessCovered();

}  // namespace tarnwick
