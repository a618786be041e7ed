#pragma once

#include <map>

#include "platform/scene/scene.h"

namespace tarnwick {

// Keeps the hidden copies of templates for reuse. Templates are told apart by name, and each copy is named after its
// template plus a three-character serial ("RockHit001").
class Pool : public Component {
public:
    // The loaded scene's pool of that name, made on first use.
    static Pool& named(const std::string& name);

    // A copy as its template built it (scale, rotation and opacity), shown at the world position.
    Object& spawn(const Template& recipe, Vec3 position, Object* parent = nullptr);

    // Hides a copy, stops its tweens and calls, and keeps it. A copy that is already back is left alone, and an
    // object that never came from this pool is destroyed.
    void despawn(Object& copy);
    // The same later, unless the copy has come back in the meantime.
    void despawnAfter(Object& copy, float delay);

private:
    struct Shelf {
        std::vector<Ref<Object>> idle;
        int made = 0;
    };

    std::map<std::string, Shelf> shelves_;
};

}  // namespace tarnwick
