#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

// The component that `instance` holds; failing that the scene's; failing that a new one on an object of that name.
template <class T>
T& findOrCreate(Ref<T>& instance, const char* name) {
    if (!instance) instance = findComponent<T>();
    if (!instance) instance = instantiate({name, [](Object& object) { object.add<T>(); }}).template get<T>();
    return *instance;
}

}  // namespace tarnwick
