#pragma once

#include <string>

#include "platform/render/lettering.h"
#include "platform/render/renderer.h"

namespace tarnwick {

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
