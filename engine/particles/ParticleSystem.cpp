#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/DurationConversion.h"

namespace engine::particles {

namespace {

// A looping run far shorter than one step: past this many runs in one step the rest of the
// step emits nothing.
constexpr int kMaxRunsPerStep = 1000;

Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vector2 Lerp(Vector2 a, Vector2 b, double t) {
    return a + (b - a) * static_cast<float>(t);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

void ParticleSystem::Play() {
    emitting_ = true;
    runTime_ = Duration::zero();
    emitTime_ = Duration::zero();
    rateEmitted_ = 0;
    cyclesDone_.assign(settings_.bursts.size(), 0);
    stepStartPosition_ = position_;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    stepStart_ = clock_;
    for (int i = 0; i < count; ++i)
        SpawnOne(position_, settings_.color.Pick(random_), Duration::zero(), Duration::zero());
}

void ParticleSystem::SetPosition(Vector2 position) {
    position_ = position;
}

void ParticleSystem::SetRandomSpin(std::span<const float> degreesPerSecond) {
    if (degreesPerSecond.empty()) return;
    const auto n = static_cast<std::uint32_t>(degreesPerSecond.size());
    const float spin = degreesPerSecond[random_.Below(n)];
    settings_.angularVelocity = {spin, spin};
}

double ParticleSystem::AgeOf(const Particle& p) const {
    return ToSeconds(clock_ - p.bornAt);
}

void ParticleSystem::Simulate(double seconds) {
    const Duration step =
        std::isfinite(seconds) && seconds > 0 ? FromSeconds(seconds) : Duration::zero();
    stepStart_ = clock_;
    clock_ = SaturatingAdd(clock_, step);
    const auto moved = static_cast<float>(ToSeconds(step));
    for (auto& p : particles_)
        Move(p, moved);
    std::erase_if(particles_,
                  [this](const Particle& p) { return clock_ - p.bornAt >= p.lifetime; });
    if (emitting_) RunEmitter(step);
    stepStartPosition_ = position_;
}

void ParticleSystem::RunEmitter(Duration step) {
    cyclesDone_.resize(settings_.bursts.size(), 0);
    const Duration duration = FromSeconds(std::max(settings_.duration, 0.0));
    if (duration <= Duration::zero()) {
        EmitBetween(Duration::zero(), Duration::zero(), Duration::zero(), step);
        emitting_ = false;
        return;
    }
    Duration elapsed{};
    for (int runs = 0; runs < kMaxRunsPerStep; ++runs) {
        const Duration to = std::min(runTime_ + (step - elapsed), duration);
        EmitBetween(runTime_, to, elapsed, step);
        elapsed += to - runTime_;
        runTime_ = to;
        if (runTime_ < duration) return;
        if (!settings_.looping) {
            emitting_ = false;
            return;
        }
        runTime_ = Duration::zero();
        std::fill(cyclesDone_.begin(), cyclesDone_.end(), 0);
        if (elapsed >= step) return;
    }
}

void ParticleSystem::EmitBetween(Duration from, Duration to, Duration lateAtFrom, Duration step) {
    const auto lateAt = [&](Duration runTime) { return lateAtFrom + (runTime - from); };
    const auto emitterAt = [&](Duration late) {
        if (step <= Duration::zero()) return position_;
        const double along = static_cast<double>(late.count()) / static_cast<double>(step.count());
        return Lerp(stepStartPosition_, position_, along);
    };
    for (std::size_t b = 0; b < settings_.bursts.size(); ++b) {
        const ParticleBurst& burst = settings_.bursts[b];
        while (cyclesDone_[b] < burst.cycles) {
            const Duration at =
                std::max(FromSeconds(burst.time + cyclesDone_[b] * burst.interval), from);
            if (at > to) break;
            ++cyclesDone_[b];
            const Duration late = lateAt(at);
            Vector2 centre = emitterAt(late);
            if (burst.scatter != Vector2{}) {
                centre.x += random_.RangeFloat(-burst.scatter.x, burst.scatter.x);
                centre.y += random_.RangeFloat(-burst.scatter.y, burst.scatter.y);
            }
            const bool oneColor = !burst.colors.empty();
            const Color color =
                oneColor
                    ? burst.colors[random_.Below(static_cast<std::uint32_t>(burst.colors.size()))]
                    : Color{};
            for (int i = 0; i < burst.count; ++i)
                SpawnOne(centre, oneColor ? color : settings_.color.Pick(random_), late, step);
        }
    }
    const Duration emittedBefore = emitTime_;
    emitTime_ += to - from;
    const double rate = settings_.ratePerSecond;
    if (rate <= 0) return;
    // Counted from the start of the emission, so the count never drifts with the steps.
    const auto due = static_cast<std::int64_t>(std::floor(rate * ToSeconds(emitTime_)));
    for (; rateEmitted_ < due; ++rateEmitted_) {
        const Duration bornInEmission = FromSeconds(static_cast<double>(rateEmitted_ + 1) / rate);
        const Duration at = from + std::max(bornInEmission - emittedBefore, Duration::zero());
        const Duration late = lateAt(std::min(at, to));
        SpawnOne(emitterAt(late), settings_.color.Pick(random_), late, step);
    }
}

void ParticleSystem::SpawnOne(Vector2 origin, Color color, Duration late, Duration step) {
    if (particles_.size() >= static_cast<std::size_t>(std::max(settings_.maxParticles, 0))) return;
    const ParticleSettings& s = settings_;
    Vector2 offset{};
    switch (s.shape) {
        case EmitShape::Point:
            break;
        case EmitShape::Circle: {
            const float r = s.radius * std::sqrt(random_.Value());
            offset = Direction(random_.RangeFloat(0, 360)) * r;
            break;
        }
        case EmitShape::Line:
            offset = Direction(s.shapeRotation) * (random_.RangeFloat(-0.5f, 0.5f) * s.length);
            break;
    }
    const float heading = s.shapeRotation + s.direction + random_.RangeFloat(-s.spread, s.spread);
    Particle p{};
    p.position = origin + offset;
    p.velocity = Direction(heading) * s.speed.Pick(random_);
    p.bornAt = stepStart_ + late;
    p.lifetime = FromSeconds(std::max(s.lifetime.Pick(random_), 0.0f));
    p.startSize = s.size.Pick(random_);
    p.rotation = s.rotation.Pick(random_);
    p.angularVelocity = s.angularVelocity.Pick(random_);
    p.color = color;
    if (clock_ - p.bornAt >= p.lifetime) return;
    Move(p, static_cast<float>(ToSeconds(step - late)));
    particles_.push_back(p);
}

void ParticleSystem::Move(Particle& p, float seconds) const {
    if (settings_.drag > 0) p.velocity = p.velocity * std::exp(-settings_.drag * seconds);
    p.velocity = p.velocity + settings_.gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
}

void ParticleSystem::BuildQuads(std::vector<ParticleQuad>& out) const {
    out.reserve(out.size() + particles_.size());
    for (const auto& p : particles_) {
        const double life = p.lifetime > Duration::zero()
                                ? static_cast<double>((clock_ - p.bornAt).count()) /
                                      static_cast<double>(p.lifetime.count())
                                : 1.0;
        const float size =
            p.startSize *
            (settings_.sizeOverLife.Empty() ? 1 : settings_.sizeOverLife.Evaluate(life));
        const Color color = settings_.colorOverLife.Empty()
                                ? p.color
                                : p.color * settings_.colorOverLife.Evaluate(life);
        out.push_back({p.position, size, p.rotation, color, settings_.sprite});
    }
}

void ParticleSystem::Draw(const DrawCallback& draw) {
    quads_.clear();
    BuildQuads(quads_);
    if (draw) draw(quads_);
}

void ParticleSystem::OnUpdate(const Time& time) {
    Simulate(unscaled_ ? time.UnscaledDeltaTime() : time.DeltaTime());
}

}  // namespace engine::particles
