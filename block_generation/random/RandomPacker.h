#pragma once

#include "block_generation/random/RandomSource.h"

#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// A bag of elements drawn uniformly without replacement. It keeps its own copy, so the
// caller's sequence is never changed.
template <typename T>
class RandomPacker {
  public:
    template <std::ranges::input_range Elements>
    explicit RandomPacker(const Elements& elements)
        : elements_(std::ranges::begin(elements), std::ranges::end(elements)) {}

    int ElementsCount() const { return static_cast<int>(elements_.size()); }

    // Removes one element, at index Range(0, count), and returns it.
    T Pack(IRandomSource& random = IRandomSource::Shared()) {
        if (elements_.empty()) throw std::out_of_range("elements is empty.");
        const int index = random.Range(0, ElementsCount());
        const auto at = elements_.begin() + index;
        T picked = std::move(*at);
        elements_.erase(at);
        return picked;
    }

  private:
    std::vector<T> elements_;
};

template <std::ranges::input_range Elements>
RandomPacker(const Elements&) -> RandomPacker<std::ranges::range_value_t<Elements>>;

}  // namespace Velmora::scripts::BlockGenerate
