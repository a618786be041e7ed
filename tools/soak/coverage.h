#pragma once

#include <map>
#include <set>
#include <string>

#include "driver/driver.h"

namespace tarnwick {

// Where the monkey has been: which scenes, and which of the popups and buttons that they hold.
class Coverage {
public:
    // Notes what is on the screen now. The first sight of each loaded scene also notes what it keeps hidden.
    void look(Driver& driver);
    void noteTap(const Object& button) { ++taps_[nameOf(button)]; }
    bool hasSeen(const std::string& sceneOrPopup) const { return seen_.contains(sceneOrPopup); }

    void print() const;

    double gameSeconds = 0;
    int bouts = 0;
    int moves = 0;
    int frames = 0;

private:
    static std::string nameOf(const Object& object);

    std::set<std::string> seen_;
    std::set<std::string> built_;
    std::map<std::string, int> taps_;
    Ref<Object> surveyed_;
};

}  // namespace tarnwick
