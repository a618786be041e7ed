#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tarnwick {

class World;

// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

// What a particle system emits. Lengths are design pixels, angles degrees (0 is right, 90 up), times seconds.
struct Emission {
    std::vector<Sprite> sprites;  // Each particle takes one of these,
    std::vector<Color> colors;    // and one of these when there are any.
    int burst = 0;                // So many at once when it begins,
    float rate = 0;               // and so many a second
    float duration = 0;           // for this long,
    bool loop = false;            // or for as long as it is emitting.
    Spread lifetime{0.6f};
    Spread size{16};     // Width at birth.
    float endScale = 1;  // What the size has been multiplied by at death.
    Spread speed;
    Spread direction{0, 360};
    Vec2 area{0};  // Particles are born anywhere in a box of this size.
    float gravity = 0;
    float drag = 0;  // The speed falls to a third in 1 / drag seconds.
    Spread angle{0, 360};
    Spread spin;
    float fadeFrom = 0.6f;  // The part of its life after which a particle fades out.
    Blend blend = Blend::Normal;
    bool leaveBehind = false;  // Particles stay where they were born when the object moves on.
};

// A spray of sprites. It starts over each time it is enabled, and takes nothing from the game's random numbers.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(Emission settings = {}) : emission(std::move(settings)) {}

    Emission emission;
    // While this is off no particle is born; those alive live on.
    bool emitting = true;

    void play();
    float duration() const { return emission.duration; }
    float startLifetime() const { return emission.lifetime.high; }

    Bounds localBounds() const override;
    void draw(DrawList& list) const override;

    // Moves each particle system of the world that is awake on by `elapsed`, in the order in which they joined.
    static void advanceAll(World& world, float elapsed);

private:
    // Everything about a particle follows from its seed and its age, so one that is not drawn costs nothing.
    struct Particle {
        float born;
        std::uint32_t seed;
        Vec2 origin;
    };

    void onCreate() override;
    void onEnable() override { play(); }
    void advance(float elapsed);
    void emit(int count);

    std::vector<Particle> particles_;
    float time_ = 0;
    float owed_ = 0;
    bool burstDue_ = false;
};

}  // namespace tarnwick
