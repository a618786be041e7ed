#pragma once

#include <functional>

#include "platform/per_run.h"
#include "rules/engine/level_pages.h"

namespace tarnwick {

// What the map and the social screens ask of the pages that lie over them: the quit board, the level-complete page,
// the back-key page that hosts the friend selector, and the map's own login popup and the loading text beside the
// friends' scores. The first scene fills it in; a request left blank goes unheard.
struct PageRequests {
    std::function<void()> showQuitBoard;
    std::function<void(float delay)> showLevelCompleteAfter;
    std::function<void()> showInviteOnly;  // The friend selector, bare.
    std::function<void()> hideInviteOnly;
    std::function<void()> showAskLives;    // The friend selector, with its backdrop.
    std::function<void()> hideLoginPopup;  // The player has logged in from the map's popup.
    std::function<void(bool shown)> showFriendsLoading;
};

inline PageRequests& pageRequests = perRun<PageRequests>();

}  // namespace tarnwick
