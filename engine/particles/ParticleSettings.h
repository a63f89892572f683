#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/tween/TweenTraits.h"

namespace engine::particles {

struct FloatRange {
    float min = 0;
    float max = 0;
    float Pick(Random& random) const { return random.RangeFloat(min, max); }
};

// A colour somewhere between two, drawn per particle.
struct ColorRange {
    Color min{};
    Color max{};
    Color Pick(Random& random) const { return tween::Interpolate(min, max, random.Value(), false); }
};

// Particles all at once at a time of the emitter's run, repeated for some cycles.
struct ParticleBurst {
    double time = 0;  // seconds into the run
    int count = 0;
    int cycles = 1;
    double interval = 0;  // seconds between cycles
    // Each cycle is centred at a random offset of up to this much from the emitter.
    Vector2 scatter{};
    // One of these is drawn per cycle for all its particles (a firework of one colour);
    // without any, each particle draws from the start colour range.
    std::vector<Color> colors{};
};

enum class EmitShape {
    Point,
    Circle,  // anywhere in a disc of the radius
    Line,    // anywhere along a segment of the length, centred on the emitter
};

// What an emitter makes. Canvas units with y up, angles in degrees counter-clockwise from
// +x, times in seconds. Ranges are drawn per particle.
struct ParticleSettings {
    std::string sprite;
    double duration = 1;  // one run of the emitter
    bool looping = false;
    int maxParticles = 500;

    float ratePerSecond = 0;
    std::vector<ParticleBurst> bursts;

    EmitShape shape = EmitShape::Point;
    float radius = 0;
    float length = 0;
    float shapeRotation = 0;  // turns the shape and the direction together
    float direction = 90;     // relative to the shape's rotation
    float spread = 0;         // either side of the direction

    FloatRange lifetime{1, 1};
    FloatRange speed{0, 0};
    FloatRange size{10, 10};
    FloatRange rotation{0, 0};
    FloatRange angularVelocity{0, 0};  // degrees a second
    ColorRange color{};                // white

    Vector2 gravity{};
    float drag = 0;  // share of the velocity lost per second

    // Over the normalised age 0..1; empty curves leave colour and size as they started.
    tween::KeyframeCurve<Color> colorOverLife;  // multiplies the start colour
    tween::KeyframeCurve<float> sizeOverLife;   // multiplies the start size
};

}  // namespace engine::particles
