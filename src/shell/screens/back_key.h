#pragma once

namespace tarnwick {

// The back key's first duty: to close the page or popup on top, as a tap on its close button would. False when none
// is open, and the key may then ask to leave.
bool closeTopmostPage();

}  // namespace tarnwick
