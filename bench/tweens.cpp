// What a busy frame of presentation costs: live tweens, sequences and shakes moved by their
// manager, animators playing their clips, and particle systems simulated and turned into quads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"

using namespace std::chrono_literals;
using engine::Color;
using engine::Vector2;
using engine::tween::Ease;
using engine::tween::kInfiniteLoops;
using engine::tween::LoopType;

namespace {

// The properties the tweens write, as views would hold them.
struct View {
    float alpha = 1;
    Vector2 position{};
    Color tint{};
};

// Live tweens of every kind, none of which ends while the benchmark runs: mostly single
// values, some sequences with callbacks, some shakes.
void StartTweens(engine::tween::TweenManager& tweens, std::vector<View>& views, int count) {
    for (int i = 0; i < count; ++i) {
        View& v = views[static_cast<std::size_t>(i)];
        switch (i % 20) {
            case 0: {  // a sequence: move, hold, fade back, callback
                auto move =
                    tweens.To<Vector2>([&v] { return v.position; },
                                       [&v](Vector2 p) { v.position = p; }, Vector2{300, 120}, 0.4);
                auto fade = tweens.To<float>([&v] { return v.alpha; },
                                             [&v](float a) { v.alpha = a; }, 0.0f, 0.3);
                tweens.Sequence()
                    .Append(move)
                    .AppendInterval(0.2)
                    .Append(fade)
                    .AppendCallback([&v] { v.alpha = 1; })
                    .SetLoops(kInfiniteLoops);
                break;
            }
            case 1: {  // a shake
                engine::tween::ShakeSettings shake;
                shake.duration = 0.5;
                shake.strength = {10, 10, 0};
                shake.vibrato = 20;
                tweens
                    .Shake([&v] { return v.position; }, [&v](Vector2 p) { v.position = p; }, shake)
                    .SetLoops(kInfiniteLoops);
                break;
            }
            case 2:
                tweens
                    .To<Color>([&v] { return v.tint; }, [&v](Color c) { v.tint = c; },
                               Color{0.8f, 0.8f, 0.8f, 1}, 0.25)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo);
                break;
            default:
                tweens
                    .To<float>([&v] { return v.alpha; }, [&v](float a) { v.alpha = a; }, 0.0f,
                               0.2 + 0.01 * (i % 30))
                    .SetEase(i % 2 ? Ease::OutBack : Ease::InOutQuad)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
    }
}

// Emitters that keep about `particles` alive between them.
std::vector<std::unique_ptr<engine::particles::ParticleSystem>> StartParticles(int particles) {
    std::vector<std::unique_ptr<engine::particles::ParticleSystem>> systems;
    constexpr int kSystems = 4;
    for (int s = 0; s < kSystems; ++s) {
        auto settings = engine::particles::presets::Fireworks({800, 600});
        settings.bursts.clear();
        settings.maxParticles = particles;
        settings.ratePerSecond = static_cast<float>(particles) / kSystems;  // one second of life
        settings.lifetime = {1, 1};
        auto system = std::make_unique<engine::particles::ParticleSystem>(settings, s + 1);
        system->Play();
        systems.push_back(std::move(system));
    }
    return systems;
}

}  // namespace

// One frame with ~2,000 live tweens and a few thousand particles, quads included.
static void BM_PresentationFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::FrameLoop loop(clock);
    engine::tween::TweenManager tweens(loop);
    std::vector<View> views(static_cast<std::size_t>(state.range(0)));
    StartTweens(tweens, views, static_cast<int>(state.range(0)));
    auto systems = StartParticles(static_cast<int>(state.range(1)));
    std::vector<engine::UpdateRegistration> registrations;
    for (auto& system : systems)
        registrations.push_back(loop.Register(*system));
    for (int i = 0; i < 120; ++i) {  // settle: the emitters fill up
        clock.Advance(16ms);
        loop.Tick();
    }
    std::vector<engine::particles::ParticleQuad> quads;
    std::size_t live = 0;
    for (auto _ : state) {
        clock.Advance(16ms);
        loop.Tick();
        quads.clear();
        for (auto& system : systems)
            system->BuildQuads(quads);
        live = quads.size();
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["tweens"] = static_cast<double>(tweens.Count());
    state.counters["particles"] = static_cast<double>(live);
}
BENCHMARK(BM_PresentationFrame)
    ->Args({2000, 3000})
    ->Args({2000, 0})
    ->Args({0, 3000})
    ->Unit(benchmark::kMicrosecond);

// Making, running and dropping short tweens: the churn of score pops and fades.
static void BM_ShortTweenChurn(benchmark::State& state) {
    engine::ManualClock clock;
    engine::FrameLoop loop(clock);
    engine::tween::TweenManager tweens(loop);
    float value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.032);
        for (int f = 0; f < 3; ++f) {
            clock.Advance(16ms);
            loop.Tick();
        }
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_ShortTweenChurn)->Unit(benchmark::kMicrosecond);

// A hundred animators playing looping clips with events and a track each.
static void BM_AnimatorFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::FrameLoop loop(clock);
    std::vector<float> alphas(100);
    int events = 0;
    std::vector<std::unique_ptr<engine::anim::Animator>> animators;
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        engine::anim::AnimatorController c;
        c.AddState("Beat", engine::anim::AnimationClip(0.4, true)
                               .AddCurve<float>([&alphas, i](float a) { alphas[i] = a; },
                                                {{0, 1}, {0.5, 0.6f}, {1, 1}})
                               .AddEvent(0.2, "beat"));
        auto animator = std::make_unique<engine::anim::Animator>(loop, std::move(c));
        animator->On("beat", [&events] { ++events; });
        animators.push_back(std::move(animator));
    }
    for (auto _ : state) {
        clock.Advance(16ms);
        loop.Tick();
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);
