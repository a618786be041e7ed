#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_definition.h"

namespace tarnwick {

// A recipe for an object. An empty one stands for "no template".
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

// Builds an object under `parent` (the scene's root when null), moves it to the world position when one is given,
// and only then wakes its components.
Object& instantiate(const Template& recipe, std::optional<Vec3> position = {}, Object* parent = nullptr);

// The object that everything in the loaded scene is below.
Object& sceneRoot();

// These see shown objects only, those kept across scenes among them.
Object* findObject(std::string_view name);
Object* findTagged(std::string_view tag);
std::vector<Object*> findAllTagged(std::string_view tag);
void forEachShownObject(const std::function<void(Object&)>& visit);

template <class T>
std::vector<T*> findComponents() {
    std::vector<T*> found;
    forEachShownObject([&](Object& object) {
        if (T* component = object.get<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
T* findComponent() {
    const std::vector<T*> found = findComponents<T>();
    return found.empty() ? nullptr : found.front();
}

// The change happens at the end of this step.
void loadScene(std::string_view name);
void loadScene(int buildIndex);
// The present scene plays on for `duration` seconds first. While a change is under way further requests are ignored.
void loadSceneAsync(std::string_view name, float duration = 0.15f);
bool sceneChangeUnderWay();
// From 0 to 1 while a change is under way.
float sceneLoadProgress();
const std::string& loadedSceneName();

}  // namespace tarnwick
