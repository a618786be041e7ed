#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace tarnwick {

struct SpriteData;

// A picture, cheap to copy. The default one is no picture.
class Sprite {
public:
    Sprite() = default;
    // The art of that name ("pieces/fruit_0"). Throws an error that names it when there is none.
    explicit Sprite(std::string_view name);

    // The pages of that art folder are kept whole on any window, since its sprites are drawn far larger than their
    // design. Before any sprite of it is made.
    static void keepWhole(std::string_view folder);

    // One white design pixel, to be stretched and tinted.
    static Sprite solid();
    // From the bytes of a PNG or JPEG file; nothing when they do not decode or the picture is more than 1024 pixels
    // a side, which is refused before it is decoded.
    static std::optional<Sprite> decode(std::string_view bytes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    Vec2 size() const;  // In design pixels.
    const SpriteData& data() const { return *data_; }

private:
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    std::shared_ptr<const SpriteData> data_;
};

}  // namespace tarnwick
