#pragma once

#include "platform/render/label.h"
#include "platform/render/sprite_data.h"

namespace tarnwick {

// Text turned into pixels, and where they go in design pixels from the label's object.
struct Lettering {
    Surface pixels;
    Bounds box;
};

// The box round the text, in design pixels from the label's object.
Bounds measureText(const std::string& text, const TextStyle& style);

// With `resolution` pixels to a design pixel.
Lettering letterText(const std::string& text, const TextStyle& style, float resolution);

}  // namespace tarnwick
