#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/RenderQueue.h"

namespace engine {

// A place in a queue: an item, and a triangle's first index within that item's indexes.
struct QueuePosition {
    std::size_t item = 0;
    std::uint32_t index = 0;
    bool operator==(const QueuePosition&) const = default;
};

// Where drawing has to start: at the last quad that fills the whole window with opaque,
// untinted pixels (an opaque picture in plain white, or a plain opaque colour), unclipped
// and alpha-blended, since it hides everything drawn before it. The queue's start when no
// quad does. Quads are found as the copy path finds them, walking each item's triangles.
QueuePosition FirstVisiblePosition(const RenderQueue& queue, Vector2 outputSize);

}  // namespace engine
