/*
 * Turns elapsed time into particle births and works out how each particle looks only when it is
 * drawn. Starting over empties the list and marks the burst as due; each step then adds births,
 * moves the clock and drops what has outlived the longest lifetime. Drawing rolls a particle's
 * values again from its seed, so they agree from frame to frame without being stored.
 */
#include "platform/render/particles.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/scene/world.h"

namespace tarnwick {
namespace {

// In seconds. A float that had counted for days would no longer notice a step.
constexpr float longestCount = 1000;

std::uint32_t& particlesBorn = perRun<std::uint32_t>();

// The run of random numbers that belongs to one particle.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 0x632be59bu) {}

    float next() {
        std::uint32_t bits = state_ += 0x9e3779b9u;
        bits = (bits ^ bits >> 16) * 0x85ebca6bu;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
        return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
    }
    float within(Spread spread) { return spread.low + (spread.high - spread.low) * next(); }

    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(next() * static_cast<float>(choices.size())) % choices.size()];
    }

private:
    std::uint32_t state_;
};

}  // namespace

void ParticleSystem::onCreate() {
    World::current().particleSystems.add(this);
}

void ParticleSystem::play() {
    particles_.clear();
    time_ = owed_ = 0;
    burstDue_ = true;
}

void ParticleSystem::emit(int count) {
    const Vec2 origin = emission.leaveBehind && count > 0 ? Vec2(object().position()) : Vec2{0};
    for (int i = 0; i < count; ++i) particles_.push_back({time_, ++particlesBorn, origin});
}

void ParticleSystem::advanceAll(World& world, float elapsed) {
    world.particleSystems.forEach([elapsed](ParticleSystem& system) {
        if (system.awake()) system.advance(elapsed);
    });
}

void ParticleSystem::advance(float elapsed) {
    // The burst stays due while emitting is off. It is born before the clock moves, so it ends
    // this step already `elapsed` old.
    if (emitting && std::exchange(burstDue_, false)) emit(emission.burst);
    time_ += elapsed;
    if (emitting && (emission.loop || time_ <= emission.duration)) {
        // Fractions carry over: at 10 a second and a step of 0.25, 2.5 are owed, 2 are born and
        // 0.5 waits.
        owed_ += emission.rate * elapsed;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        emit(due);
    }
    const auto young = [this](const Particle& particle) { return time_ - particle.born < emission.lifetime.high; };
    // Births are in order of time, so the oldest are at the front. Those whose own lifetime was
    // shorter stay here until then, and draw() skips them.
    particles_.erase(particles_.begin(), std::ranges::find_if(particles_, young));
    if (emission.loop && time_ > longestCount) {
        // Shifting births and clock alike keeps every age. Only looping systems may do this, as
        // the others measure the clock against their duration.
        for (Particle& particle : particles_) particle.born -= time_;
        time_ = 0;
    }
}

Bounds ParticleSystem::localBounds() const {
    const float reach = emission.speed.high * emission.lifetime.high + emission.size.high / 2;
    return {{}, (emission.area + 2 * reach) * pixelSize(0)};
}

void ParticleSystem::draw(DrawList& list) const {
    if (emission.sprites.empty()) return;
    const float pixel = pixelSize(0);
    const Pose pose = emission.leaveBehind ? object().pose() : Pose{};
    for (const Particle& particle : particles_) {
        // The order of the rolls below decides what each particle gets, so a roll added between
        // them changes all that follow.
        Dice dice(particle.seed);
        const float age = time_ - particle.born;
        const float life = age / dice.within(emission.lifetime);
        // Also skips the NaN that a lifetime of 0 gives at age 0.
        if (!(life < 1)) continue;

        const float heading = dice.within(emission.direction) * radiansPerDegree;
        // Speed decaying over time, summed up: with drag 2 after 0.5 seconds this is about 0.32
        // instead of 0.5.
        const float coasted = emission.drag > 0 ? (1 - std::exp(-emission.drag * age)) / emission.drag : age;
        Vec2 place = Vec2{std::cos(heading), std::sin(heading)} * (dice.within(emission.speed) * coasted);
        place += (Vec2{dice.next(), dice.next()} - 0.5f) * emission.area;
        place.y -= emission.gravity * age * age / 2;
        place = place * pixel + pose.unapply(particle.origin).value_or(Vec2{0});

        const SpriteData& sprite = dice.oneOf(emission.sprites).data();
        const float width = dice.within(emission.size) * std::lerp(1.f, emission.endScale, life) * pixel;
        float angle = dice.within(emission.angle);
        angle += dice.within(emission.spin) * age;
        Color tint = emission.colors.empty() ? Color{} : dice.oneOf(emission.colors);
        if (life > emission.fadeFrom) tint.a *= (1 - life) / (1 - emission.fadeFrom);

        list.addQuad(Pose::of({place, 0}, {width, width * sprite.size.y / sprite.size.x, 1}, {0, 0, angle}),
                     *sprite.image, sprite.region, emission.blend, tint);
    }
}

}  // namespace tarnwick
