/*
 * Collects one duration per frame and answers questions about them on demand. samples_ stays in
 * frame order, so an index from LongestOf can be passed to At.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(Duration work) {
    samples_.push_back(work.count());
}

std::optional<Duration> FrameTimes::Percentile(double fraction, std::size_t first) const {
    if (first >= samples_.size()) return std::nullopt;
    // Selection reorders its input, so it runs on a copy and frame indexes in samples_ stay valid.
    std::vector<std::int64_t> sorted(samples_.begin() + static_cast<std::ptrdiff_t>(first),
                                     samples_.end());
    // A fraction of 0 still gives rank 1, the smallest sample. Half of 5 samples gives ceil(2.5) =
    // 3, so index 2 is picked.
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // Nearest rank: the smallest sample with at least `fraction` of the samples at or below it.
    const auto rank = static_cast<std::size_t>(
        std::max(1.0, std::ceil(clamped * static_cast<double>(sorted.size()))));
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(sorted.begin(), nth, sorted.end());
    return Duration(*nth);
}

std::optional<FrameTimes::Longest> FrameTimes::LongestOf(std::size_t count) const {
    const auto end =
        samples_.begin() + static_cast<std::ptrdiff_t>(std::min(count, samples_.size()));
    // Equal maxima yield the earliest frame.
    const auto it = std::max_element(samples_.begin(), end);
    if (it == end) return std::nullopt;
    return Longest{static_cast<std::size_t>(it - samples_.begin()), Duration(*it)};
}

}  // namespace engine
