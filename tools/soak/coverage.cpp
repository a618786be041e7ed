/*
 * Collects what a run has come across and prints it as three lists. look() adds the loaded scene
 * and the reachable colliders' objects to one set, and what each newly loaded scene was built with
 * to another. print() compares these sets with the taps, so what was built but not seen comes out
 * as never within reach.
 */
#include "soak/coverage.h"

#include <fmt/format.h>

#include "driver/board_control.h"
#include "platform/host/runtime.h"
#include "platform/scene/collider.h"

namespace tarnwick {

// "Level12" is one of many alike.
std::string Coverage::nameOf(const Object& object) {
    // A name made up of digits alone becomes empty, as npos + 1 is 0; digits before other
    // characters stay.
    return object.name.substr(0, object.name.find_last_not_of("0123456789") + 1);
}

// Popups, veils and buttons are the things that have a collider.
void Coverage::look(Driver& driver) {
    World& world = driver.runtime().world;
    seen_.insert(loadedSceneName());
    // A different scene root means that another scene was loaded, so the walk over all objects is
    // made once per load and not at every look.
    if (surveyed_.get() != &world.sceneRoot()) {
        surveyed_ = world.sceneRoot();
        for (Object* root : {&world.sceneRoot(), &world.keptRoot()})
            walk(*root, [this](const Object& each) {
                if (each.get<Collider>() && !isPartOfCell(each) && each.name.find("(Clone)") == std::string::npos)
                    built_.insert(nameOf(each));
            });
    }
    world.colliders.forEach([&](const Collider& collider) {
        if (!collider.isLive() || isPartOfCell(collider.object())) return;
        std::string name = nameOf(collider.object());
        // Names already seen skip the test of reach.
        if (!seen_.contains(name) && driver.reach(collider.object())) seen_.insert(std::move(name));
    });
}

void Coverage::print() const {
    std::vector<std::string> tapped, shown, missed;
    for (const auto& [name, count] : taps_) tapped.push_back(fmt::format("{} {}", name, count));
    for (const std::string& name : seen_)
        if (!taps_.contains(name)) shown.push_back(name);
    for (const std::string& name : built_)
        if (!seen_.contains(name)) missed.push_back(name);
    fmt::print("{:.2f} hours of game time, {} bouts, {} swaps, {} frames drawn\n", gameSeconds / 3600, bouts, moves,
               frames);
    fmt::print("Scenes and popups: {}\nButtons tapped: {}\nNever within reach: {}\n", fmt::join(shown, ", "),
               fmt::join(tapped, ", "), fmt::join(missed, ", "));
}

}  // namespace tarnwick
