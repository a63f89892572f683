#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/random/WeightRandomElement.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// A weighted pick over the caller's elements (borrowed, not copied: they must outlive it).
//
// Every element owns an inclusive range of draws; a draw r with 0 <= r <= TotalWeight selects
// the first element whose range holds r. Element 0 owns [0, w0], every later element
// [previous total + 1, new total], so the first element has one draw more than its weight and
// a later element of weight 0 or less is never picked. The block offers of recorded games
// depend on this exact layout, so it is kept as it is.
template <WeightedElement T>
class WeightRandom {
  public:
    struct WeightElement {
        int index;     // position in Elements
        int rangeMin;  // inclusive
        int rangeMax;  // inclusive; below rangeMin for an element that is never picked
    };

    // Throws std::overflow_error when the weights add up past what one draw can cover: a
    // wrapped total would give nonsense ranges.
    explicit WeightRandom(std::span<const T> elements) : elements_(elements) {
        std::int64_t total = 0;
        weightElements_.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const std::int64_t previous = total;
            const int weight = elements[i].Weight();
            if (weight >= 0) total += weight;
            if (total > std::numeric_limits<int>::max() - 1) {
                throw std::overflow_error(
                    "WeightRandom - weights add up to more than a draw covers");
            }
            weightElements_.push_back({static_cast<int>(i),
                                       i == 0 ? 0 : static_cast<int>(previous) + 1,
                                       static_cast<int>(total)});
        }
        totalWeight_ = static_cast<int>(total);
    }

    std::span<const T> Elements() const { return elements_; }
    std::span<const WeightElement> WeightElements() const { return weightElements_; }
    int TotalWeight() const { return totalWeight_; }

    // The index of the picked element; nothing only when there are no elements. Always makes
    // exactly one draw, Range(0, TotalWeight + 1).
    std::optional<std::size_t> PickIndex(IRandomSource& random = IRandomSource::Shared()) const {
        const int r = random.Range(0, totalWeight_ + 1);
        for (const auto& element : weightElements_) {
            if (element.rangeMin <= r && r <= element.rangeMax) {
                return static_cast<std::size_t>(element.index);
            }
        }
        return std::nullopt;
    }

    std::optional<T> Pick(IRandomSource& random = IRandomSource::Shared()) const {
        if (const auto index = PickIndex(random)) return elements_[*index];
        return std::nullopt;
    }

  private:
    std::span<const T> elements_;
    std::vector<WeightElement> weightElements_;
    int totalWeight_ = 0;
};

}  // namespace Velmora::scripts::BlockGenerate
