#include "engine/particles/ParticlePresets.h"

namespace engine::particles::presets {

using tween::Ease;

ParticleSettings ClearBurst(float lineLength) {
    ParticleSettings s;
    s.sprite = "ClearShard";
    s.duration = 0.8;
    s.maxParticles = 64;
    s.bursts = {{.time = 0, .count = 28}};
    s.shape = EmitShape::Line;
    s.length = lineLength;
    s.direction = 90;
    s.spread = 70;
    s.lifetime = {0.45f, 0.8f};
    s.speed = {180, 520};
    s.size = {18, 34};
    s.rotation = {0, 360};
    s.angularVelocity = {-180, 180};
    s.color = {Color{1, 1, 1, 1}, Color{1, 0.93f, 0.62f, 1}};
    s.gravity = {0, -1600};
    s.sizeOverLife = {{0, 1}, {1, 0.3f, Ease::Linear}};
    s.colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.6, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    return s;
}

ParticleSettings TrailShine() {
    ParticleSettings s;
    s.sprite = "TrailShine";
    s.duration = 1;
    s.looping = true;
    s.maxParticles = 128;
    s.ratePerSecond = 90;
    s.direction = 180;  // behind the way it travels
    s.spread = 30;
    s.lifetime = {0.25f, 0.45f};
    s.speed = {20, 80};
    s.size = {16, 30};
    s.rotation = {0, 360};
    s.color = {Color{1, 0.95f, 0.7f, 1}, Color{1, 0.95f, 0.7f, 1}};
    s.drag = 2;
    s.sizeOverLife = {{0, 1}, {1, 0}};
    s.colorOverLife = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    return s;
}

ParticleSettings Fireworks(Vector2 area) {
    ParticleSettings s;
    s.sprite = "FireworkSpark";
    s.duration = 2;
    s.looping = true;
    s.maxParticles = 400;
    s.bursts = {
        {.time = 0,
         .count = 40,
         .cycles = 4,
         .interval = 0.5,
         .scatter = area * 0.5f,
         .colors = {Color{1, 0.3f, 0.3f, 1}, Color{1, 0.82f, 0.25f, 1}, Color{0.4f, 1, 0.45f, 1},
                    Color{0.35f, 0.6f, 1, 1}, Color{0.8f, 0.45f, 1, 1}, Color{1, 0.6f, 0.2f, 1}}}};
    s.direction = 0;
    s.spread = 180;  // all round
    s.lifetime = {0.9f, 1.4f};
    s.speed = {260, 560};
    s.size = {12, 22};
    s.rotation = {0, 360};
    s.angularVelocity = {-90, 90};
    s.gravity = {0, -520};
    s.drag = 1.2f;
    s.sizeOverLife = {{0, 1}, {1, 0.4f}};
    s.colorOverLife = {{0, Color{1, 1, 1, 1}, Ease::InQuad}, {1, Color{1, 1, 1, 0}}};
    return s;
}

}  // namespace engine::particles::presets
