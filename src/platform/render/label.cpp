/*
 * Scales a label's measured box to local units, and lists the label for drawing unless its text is
 * empty.
 */
#include "platform/render/label.h"

#include "platform/render/draw_list.h"

namespace tarnwick {

Bounds Label::localBounds() const {
    const Bounds box = measureText(text, style);
    // Measured in design pixels: where pixelSize gives 0.5, a width of 40 becomes 20.
    return {box.centre * pixelSize(unitsPerPixel), box.size * pixelSize(unitsPerPixel)};
}

void Label::draw(DrawList& list) const {
    if (!text.empty()) list.addLabel(*this, pixelSize(unitsPerPixel));
}

}  // namespace tarnwick
