#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One drawing step of a frame as the window sees it: what it draws (a hash of texture,
// texels, corners, colours, blending and clip) and the pixels it may touch.
struct DrawnStep {
    std::uint64_t hash = 0;
    SDL_Rect bounds{};
    // Drawn inside a smaller clip, it gives the same pixels as uncut (copies); triangles that
    // SDL may turn into resampled copies do not.
    bool exactWhenCut = true;
};

// Whether `inner` lies wholly inside `outer`.
bool RectContains(const SDL_Rect& outer, const SDL_Rect& inner);

// Parts of the window to draw again: rectangles that never overlap, at most a few of them
// (past that the two that waste least when joined are joined).
class DamagedAreas {
  public:
    explicit DamagedAreas(std::size_t most = 8) : most_(most) {}

    // Takes in `area`, joining it with every rectangle it overlaps.
    void Add(const SDL_Rect& area);
    // Every rectangle cut by a step that would draw differently when cut takes in that step.
    void GrowOverInexactCuts(std::span<const DrawnStep> steps);

    const std::vector<SDL_Rect>& Rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }
    std::int64_t PixelCount() const;
    void Clear() { rects_.clear(); }

  private:
    std::size_t most_;
    std::vector<SDL_Rect> rects_;
};

// Where a frame drawn from `now` can differ from one drawn from `before`: the steps that
// differ, where they were and where they are. Steps match by place, except that steps added
// or removed in one run in the middle shift those after them.
DamagedAreas ChangedAreas(std::span<const DrawnStep> before, std::span<const DrawnStep> now);

}  // namespace engine
