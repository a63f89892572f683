#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace demo {

class DemoBoard;

// Scripted drags, as pointer events frame by frame: face 0 into cell (5, 2), then face 1 into
// cell (2, 5). Positions are read off the board as it is laid out, so any window size works.
class DemoScript {
  public:
    struct Step {
        int face;
        engine::Vector2Int cell;
    };
    static constexpr int kFramesPerDrag = 40;
    static constexpr int kSettleFrames = 28;

    explicit DemoScript(const DemoBoard& board);

    // The events to feed in before the frame runs.
    std::vector<engine::InputEvent> EventsFor(int frame);
    // The frame after which everything has landed and a spark burst is mid-air.
    int LastFrame() const;
    // True when every scripted face sits in its cell, at the cell's centre.
    bool AllLanded() const;
    const std::vector<Step>& Steps() const { return steps_; }

  private:
    const DemoBoard& board_;
    engine::Vector2 pressAt_;
    std::vector<Step> steps_{{0, {5, 2}}, {1, {2, 5}}};
};

}  // namespace demo
