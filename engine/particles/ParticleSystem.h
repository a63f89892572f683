#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/IClock.h"
#include "engine/core/IUpdatable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSettings.h"

namespace engine::particles {

struct Particle {
    Vector2 position;
    Vector2 velocity;
    // On the system's own clock, in whole nanoseconds, so a particle dies on the step its
    // lifetime ends whatever the step length.
    Duration bornAt;
    Duration lifetime;
    float startSize;
    float rotation;
    float angularVelocity;
    Color color;
};

// What the renderer draws for one particle: a square sprite centred at the position.
struct ParticleQuad {
    Vector2 position;
    float size;
    float rotation;  // degrees
    Color color;
    std::string_view sprite;
};

// A procedural emitter and its particles, simulated without any renderer: the owner moves it
// (Simulate, or register it with the frame loop) and the renderer asks it for quads. Every
// draw comes from its own seeded generator, so a seed and the same steps repeat it exactly.
// Particles live in the emitter's parent space: moving the emitter leaves them behind, and
// those born during a frame in which it moved are spread along its way.
class ParticleSystem final : public IUpdatable {
  public:
    using DrawCallback = std::function<void(std::span<const ParticleQuad>)>;
    static constexpr std::uint64_t kDefaultSeed = 0x9a47c1e5ULL;

    explicit ParticleSystem(ParticleSettings settings, std::uint64_t seed = kDefaultSeed);

    // Starts a run from its beginning; particles alive stay.
    void Play();
    // Ends the run; the particles alive play out, unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Particles at once, at the emitter, outside the run.
    void Emit(int count);

    void SetPosition(Vector2 position);
    Vector2 Position() const { return position_; }
    void SetShapeRotation(float degrees) { settings_.shapeRotation = degrees; }
    // One of these spin rates (degrees a second), drawn now, for every particle from now on.
    void SetRandomSpin(std::span<const float> degreesPerSecond);

    // A negative or non-finite step counts as none.
    void Simulate(double seconds);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t Count() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds since the particle was born.
    double AgeOf(const Particle& p) const;
    const ParticleSettings& Settings() const { return settings_; }
    ParticleSettings& Settings() { return settings_; }

    // Appends one quad per particle, oldest first.
    void BuildQuads(std::vector<ParticleQuad>& out) const;
    void Draw(const DrawCallback& draw);

    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void OnUpdate(const Time& time) override;
    bool IsActive() const override { return IsAlive(); }

  private:
    void RunEmitter(Duration step);
    // The part of the run from one time to another, which began lateAtFrom into the step: a
    // particle born at a moment of the step is placed where the emitter was then and has
    // lived the rest of the step already.
    void EmitBetween(Duration from, Duration to, Duration lateAtFrom, Duration step);
    void SpawnOne(Vector2 origin, Color color, Duration late, Duration step);
    void Move(Particle& p, float seconds) const;

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    std::vector<int> cyclesDone_;
    Duration clock_{};
    Duration stepStart_{};
    Duration runTime_{};
    // Time emitted for since Play, over every run, and the particles the rate made in it.
    Duration emitTime_{};
    std::int64_t rateEmitted_ = 0;
    bool emitting_ = false;
    bool unscaled_ = false;
    Vector2 position_{};
    Vector2 stepStartPosition_{};
    std::vector<ParticleQuad> quads_;
};

}  // namespace engine::particles
