#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Carries what the referee tells of the level to the services around it: a won level and its stars, the merges and
// climbers counted and a continue bought to the player's stored progress, and the level's first frame to the remote
// configuration. It lies beside the engine of a level.
class PlayReports : public Component {
private:
    void onCreate() override;
};

}  // namespace tarnwick
