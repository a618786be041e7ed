#pragma once

#include "platform/scene/scene.h"

// The parts of a level list that runs up the screen, for a scene that wants one in place of the map.
namespace tarnwick {

// Stacks copies of a template until there is a button for every level, numbers them, and scrolls the stack.
class LevelSelection : public Component {
public:
    Template obj;  // Its children are the buttons.
    int totallevels = 0;
    int totalobjectsinprefab = 1;
    float reqdisttootherprefab = 0;  // From one copy up to the next.
    float finalval = 0;              // How far down the list scrolls for each copy.
    Vec3 pos{0};                     // Where its scroll upwards ends.
    float speed = 0.1f;              // Units for each design pixel dragged.

private:
    void onStart() override;
    void onUpdate() override;
    void numberButtons();

    int copies_ = 0;
};

// Brings its own object level with a place in the list, and the pointer onto that place.
class Move_Lspointer : public Component {
public:
    static inline Ref<Move_Lspointer> obj;

    Ref<Object> pointer;

    void MoveCam(float xx, float yy);

private:
    void onCreate() override { obj = this; }
};

}  // namespace tarnwick
