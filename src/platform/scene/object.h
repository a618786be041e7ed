#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/ref.h"

namespace tarnwick {

class Component;
struct Pose;

// A node of the scene: a name, a place relative to its parent, children, and components that give it a look and a
// behaviour. A parent moves, turns, scales, fades and hides its children; depths simply add up, whatever the scale.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName);
    ~Object();

    std::string name;
    std::string tag;

    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec3 localRotation{0};  // Degrees about x, y and z; a positive z turns anticlockwise.
    float opacity = 1;      // What a fade changes. It multiplies the alpha of everything drawn here and below.

    // What punch and shake tweens add to the place above. It is only drawn, so the object's own values never drift.
    struct Jolt {
        Vec3 position{0}, scale{0}, rotation{0};
    } jolt;

    Vec3 position() const;  // In the world.
    void setPosition(Vec3 world);
    void setX(float worldX);
    void setY(float worldY);
    void setZ(float worldZ);
    Vec3 rotation() const;  // In the world.
    void setRotation(Vec3 world);
    void setScale(float xy) { localScale = {xy, xy, localScale.z}; }
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;
    Pose pose() const;

    // Null only for a scene's root; everything else in a scene is below that root.
    Object* parent() const { return parent_; }
    // Keeps the object's place and size in the world unless told not to. Null means the scene's root.
    void setParent(Object* newParent, bool keepWorldPlace = true);
    Object& addChild(std::string childName, Vec3 local = {});
    std::vector<Object*> children() const;
    // The first descendant of that name, nearer generations first, shown or not.
    Object* find(std::string_view descendantName) const;

    bool activeSelf() const { return active_; }
    // Active, and so is every ancestor.
    bool isShown() const { return shown_; }
    void setActive(bool active);

    // Which cameras see the object, from 0 to 31. It is the parent's unless set.
    int layer() const;
    void setLayer(int newLayer) { layer_ = newLayer; }

    // The size in local units of a design pixel, which art and text added here take as their scale. It is the
    // parent's unless set; a scene's root takes it from the scene's camera height.
    float unitsPerPixel() const;
    void setUnitsPerPixel(float units) { unitsPerPixel_ = units; }

    // A component hears nothing until the scene or template being built is whole (or, when added at some other time,
    // until the callback that added it has returned), so its fields can be set first.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // On this object or else on a descendant, shown or not.
    template <class T>
    T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const auto& child : children_)
            if (T* found = child->getInChildren<T>()) return found;
        return nullptr;
    }

    // Takes effect at the end of the step.
    void destroy();
    void destroyAfter(float delay);
    // Moves the object, with its children, out of the scene, so that it survives scene loads.
    void keepAcrossScenes();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }

private:
    friend class World;

    Component& attach(Component* adopted);
    std::unique_ptr<Object> detach();
    void refreshShown();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::optional<int> layer_;
    std::optional<float> unitsPerPixel_;
    bool active_ = true;
    bool shown_ = true;
};

}  // namespace tarnwick
