#pragma once

#include "scenes/ui/widgets.h"

namespace tarnwick::ui {

// Rays of light that turn slowly.
Object& turningRays(Object& parent, float diameter);

// A lit spot on a page, for the picture of something to be had.
Object& showcase(Object& page, Place at);

// Makes its object spring up to full size each time it is shown.
class PopIn : public Component {
    void onEnable() override;
};

}  // namespace tarnwick::ui
