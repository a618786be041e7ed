#pragma once

#include "scenes/ui/widgets.h"

// What the loading screen and the title scene share.
namespace tarnwick {

// Birds sing over the garden and the map, on through the change from one to the other; a scene whose `birdsong` is
// off hushes them. They follow the sound switch as soon as it is stored.
class GardenSounds : public Component {
public:
    bool birdsong = true;

private:
    static inline Ref<GardenSounds> current_;

    void onStart() override;
    static void follow();
};

// The camera, and the view of the garden with its drifting leaves.
void addGarden(Object& root);

// The game's name, afloat in the sky.
Object& addGameTitle(Object& parent);

// A height above the bottom of the screen, as a y.
float fromBottom(float height);

}  // namespace tarnwick
