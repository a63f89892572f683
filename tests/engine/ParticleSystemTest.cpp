/*
 * Steps particle systems by hand through chosen time spans and checks how many particles live,
 * where they are and how they look. A test builds settings, often with Steady, makes a system from
 * them, starts it with Play or puts particles out directly with Emit, and then advances it with
 * Simulate. Results are read from Count and Particles, or from the quads built for drawing. The
 * preset tests at the end send ready-made effects through the same calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"

using engine::Color;
using engine::particles::EmitShape;
using engine::particles::ParticleBurst;
using engine::particles::ParticleQuad;
using engine::particles::ParticleSettings;
using engine::particles::ParticleSystem;
using engine::Vector2;
namespace presets = engine::particles::presets;

namespace {

// The lifetime range has equal ends, so nothing about age is random. The default of 10 s outlasts
// the short runs, which makes Count equal to the number born; a rate of 0 leaves births to bursts
// or Emit.
ParticleSettings Steady(float rate, double duration, float lifetime = 10) {
    ParticleSettings s;
    s.ratePerSecond = rate;
    s.duration = duration;
    s.lifetime = {lifetime, lifetime};
    return s;
}

void SimulateFor(ParticleSystem& system, double seconds, double step) {
    // The half step absorbs rounding: ten additions of 0.1 give slightly less than 1, so a plain t
    // < seconds would run an eleventh step.
    for (double t = 0; t + step / 2 < seconds; t += step)
        system.Simulate(step);
}

std::vector<ParticleQuad> Quads(const ParticleSystem& system) {
    std::vector<ParticleQuad> quads;
    system.BuildQuads(quads);
    return quads;
}

bool SameQuads(const std::vector<ParticleQuad>& a, const std::vector<ParticleQuad>& b) {
    // The four-iterator form of std::equal also returns false when the lengths differ. Floats are
    // compared exactly, because a repeated run must match to the last bit.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.position == y.position && x.size == y.size && x.rotation == y.rotation &&
               x.color == y.color;
    });
}

}  // namespace

TEST(ParticleSystem, TheRateEmitsTheSameCountAtAnyFrameRate) {
    for (double step : {0.1, 1.0 / 60, 1.0 / 7, 1.0}) {
        ParticleSystem system(Steady(50, 1));
        system.Play();
        SimulateFor(system, 1, step);
        EXPECT_EQ(system.Count(), 50u) << step;
        EXPECT_FALSE(system.IsEmitting()) << step;
        // A second run past the duration shows that no late births follow; at 2 s the first
        // particles are still far from their 10 s lifetime.
        SimulateFor(system, 1, step);
        EXPECT_EQ(system.Count(), 50u) << step;
    }
}

TEST(ParticleSystem, BurstCyclesComeAtTheirTimes) {
    ParticleSettings s = Steady(0, 1);
    // The cycles fall at 0, 0.25 and 0.5 s. The steps below stop at 0.01, 0.24, 0.25 and 5.25 s,
    // so they look just before and at the second cycle, then well past the third.
    s.bursts = {{.time = 0, .count = 10, .cycles = 3, .interval = 0.25}};
    ParticleSystem system(s);
    system.Play();
    system.Simulate(0.01);
    EXPECT_EQ(system.Count(), 10u);
    system.Simulate(0.23);
    EXPECT_EQ(system.Count(), 10u);
    system.Simulate(0.01);
    EXPECT_EQ(system.Count(), 20u);
    system.Simulate(5);
    EXPECT_EQ(system.Count(), 30u);
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSettings s = Steady(0, 1, 0.5f);
    s.bursts = {{.time = 0, .count = 12}};
    ParticleSystem system(s);
    system.Play();
    SimulateFor(system, 0.49, 0.01);
    EXPECT_EQ(system.Count(), 12u);
    // This step brings the age to 0.5 s, the whole lifetime, and a particle of that age no longer
    // counts.
    system.Simulate(0.01);
    EXPECT_EQ(system.Count(), 0u);
    // No particle is left at 0.5 s, but the run itself lasts 1 s, so the clock must pass that
    // before IsAlive can be expected to be false.
    system.Simulate(1);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, ParticlesBornLateInAStepHaveLivedOnlyTheRestOfIt) {
    // With a lifetime shorter than the step, the early ones of a long step are already gone.
    ParticleSystem system(Steady(100, 1, 0.0625f));
    system.Play();
    // Births come 0.01 s apart, 50 in this one step. One born at 0.43 would be 0.07 s old at the
    // end and is gone.
    system.Simulate(0.5);
    EXPECT_EQ(system.Count(), 7u);  // born in the last 0.0625 s: at 0.44, 0.45, ... 0.50
    for (const auto& p : system.Particles())
        EXPECT_LT(system.AgeOf(p), 0.0625);
}

TEST(ParticleSystem, TheSameSeedAndStepsRepeatExactly) {
    const ParticleSettings s = presets::Fireworks({600, 400});
    ParticleSystem a(s, 7), b(s, 7), c(s, 8);
    for (auto* system : {&a, &b, &c}) {
        system->Play();
        SimulateFor(*system, 1.3, 1.0 / 60);
    }
    // Two empty lists would compare equal, so without living particles the next check would prove
    // nothing.
    ASSERT_GT(a.Count(), 0u);
    EXPECT_TRUE(SameQuads(Quads(a), Quads(b)));
    EXPECT_FALSE(SameQuads(Quads(a), Quads(c)));
}

TEST(ParticleSystem, NoMoreThanTheCapLive) {
    ParticleSettings s = Steady(1000, 1);
    // Uncapped, 1000 would be born in the second. None dies within it, so no place is freed and
    // the count stays at 30.
    s.maxParticles = 30;
    ParticleSystem system(s);
    system.Play();
    SimulateFor(system, 1, 0.1);
    EXPECT_EQ(system.Count(), 30u);
}

TEST(ParticleSystem, GravityBendsTheFlight) {
    ParticleSettings s = Steady(0, 1, 5);
    s.direction = 0;
    s.speed = {100, 100};
    s.gravity = {0, -10};
    ParticleSystem system(s);
    system.Emit(1);
    // Exact motion gives y = -10 / 2 = -5 after 1 s. Stepwise integration misses by a little, for
    // instance 0.005 if velocity is updated before position, so the steps are small and the
    // tolerance is 0.02.
    SimulateFor(system, 1, 1.0 / 1000);
    const auto& p = system.Particles().at(0);
    EXPECT_NEAR(p.position.x, 100, 1e-2);
    EXPECT_NEAR(p.position.y, -5, 0.02);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
}

TEST(ParticleSystem, SizeAndColourFollowTheirCurvesOverLife) {
    ParticleSettings s = Steady(0, 1, 2);
    s.size = {20, 20};
    s.color = {Color{1, 0.5f, 0.5f, 1}, Color{1, 0.5f, 0.5f, 1}};
    s.sizeOverLife = {{0, 1}, {1, 0}};
    s.colorOverLife = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    s.sprite = "Spark";
    ParticleSystem system(s);
    system.Emit(1);
    // This is half of the 2 s lifetime, so both curves are midway: size 20 * 0.5 = 10 and alpha 1
    // * 0.5 = 0.5, while green stays 0.5 * 1.
    system.Simulate(1);
    std::vector<ParticleQuad> drawn;
    system.Draw(
        [&](std::span<const ParticleQuad> quads) { drawn.assign(quads.begin(), quads.end()); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].size, 10);
    EXPECT_FLOAT_EQ(drawn[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.5f);
    EXPECT_EQ(drawn[0].sprite, "Spark");
}

TEST(ParticleSystem, StartColoursLieWithinTheirRange) {
    ParticleSettings s = Steady(0, 1);
    // A draw of 0.4 gives green 0.4 and alpha 0.8. Red and blue have equal ends, so they cannot
    // vary.
    s.color = {Color{1, 0, 0.5f, 1}, Color{1, 1, 0.5f, 0.5f}};
    ParticleSystem system(s);
    system.Emit(100);
    std::set<float> greens;
    for (const auto& p : system.Particles()) {
        EXPECT_EQ(p.color.r, 1);
        EXPECT_EQ(p.color.b, 0.5f);
        EXPECT_GE(p.color.g, 0);
        EXPECT_LE(p.color.g, 1);
        EXPECT_FLOAT_EQ(p.color.a, 1 - p.color.g / 2);  // one draw mixes all channels
        greens.insert(p.color.g);
    }
    EXPECT_GT(greens.size(), 90u);
}

TEST(ParticleSystem, ARandomSpinTurnsEveryNewParticleAtOneOfTheRates) {
    const std::vector<float> spins{-540, 270};
    std::set<float> drawn;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        ParticleSystem system(Steady(0, 1), seed);
        system.SetRandomSpin(spins);
        system.Emit(3);
        system.Simulate(0.1);
        const float turned = system.Particles()[0].rotation;
        for (const auto& p : system.Particles())
            EXPECT_FLOAT_EQ(p.rotation, turned);
        drawn.insert(turned);
    }
    // 0.1 s at -540 or 270 degrees per second turns a particle by -54 or 27. The set compares
    // floats exactly, and both rates must turn up among the 16 seeds.
    EXPECT_EQ(drawn, (std::set<float>{-54, 27}));
}

TEST(ParticleSystem, AMovingEmitterLeavesItsTrailAlongTheWay) {
    ParticleSystem system(Steady(100, 1));
    system.Play();
    // Moved after Play and before the step, so the way from 0 to 100 is spread over the step's
    // births: the third, born at 0.03 of 0.1 s, sits at 30.
    system.SetPosition({100, 0});
    system.Simulate(0.1);
    std::vector<float> xs;
    for (const auto& p : system.Particles())
        xs.push_back(p.position.x);
    ASSERT_EQ(xs.size(), 10u);
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], 10.0f * static_cast<float>(i + 1), 1e-3) << i;
}

TEST(ParticleSystem, ALineShapeTurnsWithItsRotation) {
    ParticleSettings s = Steady(0, 1);
    s.shape = EmitShape::Line;
    s.length = 936;
    s.shapeRotation = -90;  // a column of the board
    ParticleSystem system(s);
    system.Emit(50);
    for (const auto& p : system.Particles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-3);
        EXPECT_LE(std::abs(p.position.y), 468.0f + 1e-3f);
    }
}

TEST(ParticleSystem, ALoopingRunRepeatsItsBursts) {
    ParticleSettings s = Steady(0, 0.5);
    s.looping = true;
    s.bursts = {{.time = 0.1, .count = 5}};
    ParticleSystem system(s);
    system.Play();
    system.Simulate(2.2);
    EXPECT_EQ(system.Count(), 25u);  // at 0.1, 0.6, 1.1, 1.6 and 2.1
    system.Stop();
    // The loop would have burst again at 2.6 and 3.1 s. Stop without an argument ends the births
    // but keeps living particles; Stop(true) below removes them too.
    system.Simulate(1);
    EXPECT_EQ(system.Count(), 25u);
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticlePresets, AClearBurstIsOverWithinASecond) {
    ParticleSystem system(presets::ClearBurst(936));
    system.SetRandomSpin(presets::kClearBurstSpins);
    system.Play();
    system.Simulate(1.0 / 60);
    EXPECT_EQ(system.Count(), 28u);
    SimulateFor(system, 1, 1.0 / 60);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticlePresets, FireworksBurstInOneColourEachAtScatteredPoints) {
    ParticleSystem system(presets::Fireworks({600, 400}), 3);
    system.Play();
    system.Simulate(0.001);
    ASSERT_EQ(system.Count(), 40u);
    system.Simulate(0.5);
    ASSERT_EQ(system.Count(), 80u);
    const auto& particles = system.Particles();
    // New particles are appended and none has died yet, so indices 0 to 39 are the first burst and
    // 40 to 79 the second.
    for (std::size_t burst : {0u, 40u}) {
        for (std::size_t i = burst; i < burst + 40; ++i)
            EXPECT_EQ(particles[i].color, particles[burst].color);
    }
    // The second burst was born a moment ago, so it still sits at its centre.
    const Vector2 centre = particles[40].position;
    // Points scatter over 600 by 400 around the emitter, so at most 300 and 200 from it; the extra
    // unit allows for movement since birth.
    EXPECT_LE(std::abs(centre.x), 301.0f);
    EXPECT_LE(std::abs(centre.y), 201.0f);
    EXPECT_GT(std::hypot(centre.x, centre.y), 1.0f);
    EXPECT_TRUE(system.IsEmitting());
}

TEST(ParticlePresets, ATrailShinesWhileItMoves) {
    ParticleSystem system(presets::TrailShine());
    system.SetShapeRotation(0);
    system.Play();
    for (int i = 0; i < 30; ++i) {
        // 30 units a frame at 60 frames a second moves the emitter along +x at 1800 units per
        // second, so a particle left behind must not have a positive x velocity.
        system.SetPosition({static_cast<float>(i) * 30, 0});
        system.Simulate(1.0 / 60);
    }
    EXPECT_GT(system.Count(), 20u);
    for (const auto& p : system.Particles())
        EXPECT_LE(p.velocity.x, 0.0f + 1e-3f);  // left behind, not ahead
}
