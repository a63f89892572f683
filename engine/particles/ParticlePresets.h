#pragma once

#include <array>

#include "engine/particles/ParticleSettings.h"

// The effects the screens play, made in code (no editor templates here). Canvas units with
// y up; the renderer finds the sprites by name.
namespace engine::particles::presets {

// Shards bursting off one cleared line of the board and falling away, spinning. Lay it along
// the line: shape rotation 0 for a row, -90 for a column.
ParticleSettings ClearBurst(float lineLength);
// The spin rates (degrees a second) a clear effect draws one of each time it is shown.
inline constexpr std::array<float, 4> kClearBurstSpins{-540, -270, 270, 540};

// Sparkles left behind the shine that runs along a cleared line; set the shape rotation to
// the direction of travel and move the emitter along the line.
ParticleSettings TrailShine();

// Bursts of coloured sparks at random points of an area round the emitter (width, height),
// falling as they fade, over and over while it plays.
ParticleSettings Fireworks(Vector2 area);

}  // namespace engine::particles::presets
