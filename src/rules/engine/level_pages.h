#pragma once

#include <functional>

#include "platform/per_run.h"

namespace tarnwick {

// What play and its help ask of the pages and popups around them: the referee's offers and results, the coin store,
// the help pages, the pause. The first scene fills it in; a request left blank goes unheard.
struct LevelPages {
    std::function<void()> closeMenus;
    std::function<void()> showLevelFail;
    std::function<void()> showLevelComplete;
    std::function<void()> offerMoves;
    std::function<void()> offerTime;
    std::function<void()> showCoinStore;
    std::function<void()> endHelp;  // The help pages and the scripted steps.
    std::function<void(const char* page)> openHelpPage;
    std::function<void()> pauseAMoment;
};

// Those of the level that is loaded.
inline LevelPages& levelPages = perRun<LevelPages>();

template <class... Args>
void ask(const std::function<void(Args...)>& request, Args... args) {
    if (request) request(args...);
}

}  // namespace tarnwick
