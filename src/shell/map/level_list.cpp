/*
 * Builds a vertical list of level buttons from stacked copies of a template, then scrolls it by
 * keys and drag between two limits. The number of copies sets both the numbering and the lower
 * limit.
 */
#include "shell/map/level_list.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/tween/tween.h"

namespace tarnwick {
namespace {

constexpr float keyStep = 10;

}  // namespace

void LevelSelection::onStart() {
    if (totalobjectsinprefab <= 0) return;
    log::debug("{}", static_cast<float>(totallevels) / static_cast<float>(totalobjectsinprefab));
    // Rounds up: 25 levels at 10 a copy make 3 copies.
    copies_ = (totallevels + totalobjectsinprefab - 1) / totalobjectsinprefab;
    Vec3 place = object().position();
    for (int copy = 0; copy < copies_; ++copy) {
        instantiate(obj, place, &object());
        place.y += reqdisttootherprefab;
    }
    numberButtons();
}

void LevelSelection::numberButtons() {
    for (int index = 0; Object * copy : object().children()) {
        if (copy->name == "lava") continue;
        copy->name = std::to_string(index);
        // With 10 buttons a copy, the copy at index 1 starts at 11. Skipped "lava" children use up
        // no index.
        for (int level = index * totalobjectsinprefab; Object * button : copy->children())
            button->name = std::to_string(++level);
        ++index;
    }
}

void LevelSelection::onUpdate() {
    const Pointer& finger = input::pointer();
    // The step of the press itself is left out, so that only movement made while holding scrolls
    // the list.
    const float dragged = finger.held && !finger.pressed ? finger.delta.y * speed : 0;
    const float y = object().position().y + input::verticalAxis() * keyStep + dragged;
    if (y >= pos.y)
        object().setPosition(pos);
    else
        object().setY(std::max(y, -static_cast<float>(copies_) * finalval));
}

void Move_Lspointer::MoveCam(float xx, float yy) {
    tween::moveTo(object(), {.y = yy});
    tween::moveTo(*pointer, {xx, yy});
}

}  // namespace tarnwick
