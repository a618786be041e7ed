/*
 * Lets the game make objects from templates, search the shown ones and change scenes, with the
 * current World and SceneLoader doing the work. Searches walk the loaded scene first and the kept
 * objects second, so a match in the scene wins. A scene change asked for here is only recorded,
 * and happens when the loader is advanced far enough.
 */
#include "platform/scene/scene.h"

#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace tarnwick {
namespace {

SceneLoader& loader() {
    return SceneLoader::current();
}

// Goes depth first and does not test `parent` itself. A hidden child is skipped with its whole
// subtree.
template <class Test>
Object* firstShownBelow(const Object& parent, const Test& test) {
    for (const auto& child : parent.ownedChildren()) {
        if (!child->isShown()) continue;
        if (test(*child)) return child.get();
        if (Object* found = firstShownBelow(*child, test)) return found;
    }
    return nullptr;
}

template <class Test>
Object* firstShown(const Test& test) {
    Object* found = firstShownBelow(sceneRoot(), test);
    return found ? found : firstShownBelow(World::current().keptRoot(), test);
}

template <class Test>
std::vector<Object*> allShown(const Test& test) {
    std::vector<Object*> found;
    // The wrapper answers false for every object, so the search never stops early and covers both
    // trees.
    firstShown([&](Object& object) {
        if (test(object)) found.push_back(&object);
        return false;
    });
    return found;
}

}  // namespace

Object& instantiate(const Template& recipe, std::optional<Vec3> position, Object* parent) {
    if (!recipe) throw std::logic_error("an empty template was instantiated");
    Object& object = (parent ? *parent : sceneRoot()).addChild(recipe.name);
    try {
        World::current().build([&] {
            recipe.build(object);
            // Set after the recipe has run, so the given place wins over one that the recipe
            // chose, and before any component wakes.
            if (position) object.setPosition(*position);
        });
    } catch (...) {
        // Hidden, so that its components never wake with half their fields unset.
        object.setActive(false);
        object.destroy();
        throw;
    }
    return object;
}

Object& sceneRoot() {
    return World::current().sceneRoot();
}

Object* findObject(std::string_view name) {
    return firstShown([name](const Object& object) { return object.name == name; });
}

Object* findTagged(std::string_view tag) {
    return firstShown([tag](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    return allShown([tag](const Object& object) { return object.tag == tag; });
}

void forEachShownObject(const std::function<void(Object&)>& visit) {
    // The list is complete before the first visit, so objects that `visit` adds are not visited.
    for (Object* object : allShown([](const Object&) { return true; })) visit(*object);
}

void loadScene(std::string_view name) {
    loadSceneAsync(name, 0);
}

void loadScene(int buildIndex) {
    loader().request(buildIndex, 0);
}

void loadSceneAsync(std::string_view name, float duration) {
    loader().request(loader().indexOf(name), duration);
}

bool sceneChangeUnderWay() {
    return loader().underWay();
}

float sceneLoadProgress() {
    return loader().progress();
}

const std::string& loadedSceneName() {
    return loader().loadedName();
}

}  // namespace tarnwick
