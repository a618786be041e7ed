#pragma once

#include <functional>
#include <string>

#include "platform/render/sprite.h"

namespace tarnwick {

class Component;

// Downloads a picture, within limits of size and time, and decodes it off the main loop. One that does not arrive,
// comes with an error status or does not decode is logged and skipped. The picture waits on `listener`, and is not
// handed over once that is gone.
void fetchPicture(const std::string& address, Component& listener, std::function<void(const Sprite&)> arrived);

}  // namespace tarnwick
