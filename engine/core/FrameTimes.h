#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/IClock.h"

namespace engine {

// How long each frame's work took on the wall clock (input, updates, drawing, presenting; not
// the sleep between frames), for the frame report and the start-up figures. The game's time is
// not this: a fixed-step run still takes real time to compute its frames.
class FrameTimes {
  public:
    void Add(Duration work);

    std::size_t Count() const { return samples_.size(); }
    // The frame at the nearest rank of `fraction` (0.5 the median, 0.99 the 99th percentile)
    // among the frames from `first` (0-based) on; none when there are none.
    std::optional<Duration> Percentile(double fraction, std::size_t first = 0) const;
    // The longest frame among the first `count` frames and its index; none when there are none.
    struct Longest {
        std::size_t index;
        Duration work;
    };
    std::optional<Longest> LongestOf(std::size_t count) const;
    Duration At(std::size_t index) const { return Duration(samples_.at(index)); }

  private:
    // Nanoseconds; a frame's work never comes near the 64-bit range.
    std::vector<std::int64_t> samples_;
};

}  // namespace engine
