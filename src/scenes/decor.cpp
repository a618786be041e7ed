/*
 * Builds moving scenery by nesting groups and pictures and giving each its own motion, so that a
 * child's movement is added to that of the object it hangs from.
 */
#include "scenes/decor.h"

#include "presentation/decorations.h"
#include "scenes/ui/idle_motion.h"

namespace tarnwick {

void addSails(Object& parent, ui::Place at, float width) {
    ui::picture(parent, "decor/windmill_sails", at, width).add<rotateitt>().Speed = -0.6f;
}

// Two motions of unlike periods make a path that does not seem to repeat.
void addButterfly(Object& parent, ui::Place at) {
    Object& across = ui::hover(ui::group(parent, "Butterfly", at), {50, 14}, 2.3f);
    // Hung beneath `across`, this group is carried along by the wide, slow drift while it makes
    // its own quicker climb of 22 and sways.
    Object& upAndDown = ui::sway(ui::hover(ui::group(across, "Flutter"), {0, 22}, 0.7f), 18, 0.9f);
    auto& wings = ui::picture(upAndDown, "decor/butterfly", {}, 32).add<Mytween>();
    wings.moveNeeded = false;
    wings.scaleNeeded = true;
    wings.Xscale = -0.65f;
    wings.speed = 0.14f;
}

void addBalloon(Object& parent, ui::Place at, float width) {
    ui::sway(ui::hover(ui::picture(parent, "decor/balloon", at, width), {14, 26}, 4), 4, 2.2f);
}

Object& addCloudBank(Object& root, std::string name, float side) {
    Object& bank = ui::group(root, std::move(name), {0, 0, -20});
    // A `side` of 1 centres the picture 270 above the middle and flips it; -1 centres it 270
    // below, as drawn.
    ui::picture(bank, "decor/mist", {0, side * 270}, 560).get<SpriteRenderer>()->flipY = side > 0;
    return bank;
}

}  // namespace tarnwick
