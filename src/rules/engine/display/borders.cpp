/*
 * Finds the nine frame parts of a cell by their object names and hides them, and sets the
 * background picture of a level. One table pairs each part with its child's name, and both the
 * lookup and the hiding walk it, so an entry added there is covered by both.
 */
#include "rules/engine/display/borders.h"

#include <array>
#include <utility>

#include "platform/render/sprite_renderer.h"
#include "presentation/character_motions.h"

namespace tarnwick {
namespace {

constexpr std::array parts{
    std::pair{&BorderController::top_left_curve, "BORDER_top_left"},
    std::pair{&BorderController::top_right_curve, "BORDER_top_right"},
    std::pair{&BorderController::bottom_left_curve, "BORDER_bottom_left"},
    std::pair{&BorderController::bottom_right_curve, "BORDER_bottom_right"},
    std::pair{&BorderController::boader_top, "Border_top"},
    std::pair{&BorderController::boader_right, "Border_right"},
    std::pair{&BorderController::boader_down, "Border_down"},
    std::pair{&BorderController::boader_left, "Border_left"},
    std::pair{&BorderController::BoarderBox, "Boxx"},
};

}  // namespace

void BorderController::onCreate() {
    for (const auto& [part, name] : parts) this->*part = object().find(name);
    // Hiding calls through the references just found, so the lookup has to come first.
    hideAll();
}

void BorderController::hideAll() {
    for (const auto& [part, name] : parts) (this->*part)->setActive(false);
}

void BoarderPannel::onStart() {
    const int index = PetAnimation::Bgindex;
    // An index outside the list leaves the object the sprite it already has.
    if (index >= 0 && index < std::ssize(pannels)) object().get<SpriteRenderer>()->sprite = pannels[index];
}

}  // namespace tarnwick
