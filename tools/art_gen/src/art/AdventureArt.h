#pragma once

#include <vector>

#include "art/Theme.h"
#include "pack/Sprite.h"

namespace artgen {

inline constexpr int kAdventureCount = 4;

// A painted landscape for adventure 1..4 (crystal caves, coral reef, golden dunes, frost
// peaks); `variant` changes the scattering so that map panels of one adventure differ.
Image adventureScene(int adventureId, int variant, int width, int height);

// The cover of an adventure: its scene framed with rounded corners.
Image adventureCover(int adventureId, int width = 800, int height = 450);

// Milestone boxes ("milestone_lock", "milestone_ready", "milestone_unlock"), the map cursor,
// the progress bar of the map, level nodes and a thumbnail per adventure
// ("adventure_thumb_<id>").
std::vector<Sprite> adventureSprites(const Theme& theme);

}  // namespace artgen
