#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/sprite.h"

namespace tarnwick {

class Component;

// Decodes the bytes of a PNG or JPEG file as Sprite::decode does, but on another thread, and hands the picture, or
// nothing, to `done` on the main loop a step or more later, unless `owner` is destroyed before then.
void decodeElsewhere(std::string bytes, Component& owner, std::function<void(std::optional<Sprite>)> done);

// How many pictures are being decoded so, or have yet to be handed over.
int picturesBeingDecoded();

}  // namespace tarnwick
