#pragma once

#include <string>

#include "platform/render/sprite_data.h"

namespace tarnwick {

enum class Align { Left, Centre, Right };

// How text is lettered. Sizes are design pixels.
struct TextStyle {
    float size = 24;
    Color fill;
    float outline = 0;
    Color outlineColor = rgb(0x000000);
    Align align = Align::Centre;
    float wrapWidth = 0;  // Breaks lines between words to stay within this; 0 never does.
    float maxWidth = 0;   // Shrinks the text to stay within this; 0 never does.
};

// Text turned into pixels, and where they go in design pixels from the label's object.
struct Lettering {
    Surface pixels;
    Bounds box;
};

// The box round the text, in design pixels from the label's object.
Bounds measureText(const std::string& text, const TextStyle& style);

// With `resolution` pixels to a design pixel.
Lettering letterText(const std::string& text, const TextStyle& style, float resolution);

// Lets go of the fonts that lettering has opened, at each size and outline; they are opened again as they are wanted.
void closeFonts();

}  // namespace tarnwick
