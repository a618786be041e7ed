#pragma once

#include <string>

#include "platform/render/renderer.h"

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

// Outlined text, centred on its object from top to bottom. Renderer::color tints the whole of it.
class Label : public Renderer {
public:
    explicit Label(std::string initialText = {}, TextStyle initialStyle = {})
        : text(std::move(initialText)), style(initialStyle) {}

    std::string text;
    TextStyle style;
    // The size of a design pixel in local units; 0 takes the object's.
    float unitsPerPixel = 0;

    Bounds localBounds() const override;
    void draw(DrawList& list) const override;
};

}  // namespace tarnwick
