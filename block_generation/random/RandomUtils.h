#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/random/WeightRandom.h"
#include "block_generation/random/WeightRandomElement.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

// Stateless random helpers of the generators. Each takes the source to draw from, the shared
// engine source by default; the draw order of each is part of its contract, since seeded
// games and recorded offers depend on it.
namespace Velmora::scripts::BlockGenerate::RandomUtils {

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToVector(const R& range) {
    return {std::ranges::begin(range), std::ranges::end(range)};
}

// One weighted pick; nothing only for an empty sequence (after its one draw).
template <std::ranges::input_range R>
requires WeightedElement<std::ranges::range_value_t<R>> std::optional<std::ranges::range_value_t<R>>
GetRandomWeighted(const R& elements, IRandomSource& random = IRandomSource::Shared()) {
    using T = std::ranges::range_value_t<R>;
    if constexpr (std::ranges::contiguous_range<R>) {
        return WeightRandom<T>(std::span<const T>(elements)).Pick(random);
    } else {
        const auto copy = ToVector(elements);
        return WeightRandom<T>(std::span<const T>(copy)).Pick(random);
    }
}

// One weighted pick among plain values, weights[i] belonging to elements[i]. A weight of 0 is
// allowed (the first element still owns draw 0); a negative one is refused.
template <std::ranges::input_range E, std::ranges::input_range W>
requires std::convertible_to < std::ranges::range_value_t<W>,
int > std::ranges::range_value_t<E> GetRandomWeighted(
          const E& elements, const W& weights, IRandomSource& random = IRandomSource::Shared()) {
    using T = std::ranges::range_value_t<E>;
    const auto values = ToVector(elements);
    const auto weightValues = ToVector(weights);
    if (values.empty()) throw std::invalid_argument("Element can not be empty.");
    if (weightValues.size() != values.size()) {
        throw std::invalid_argument("weights length must be equals to elements");
    }
    std::vector<WeightRandomElement<T>> wrapped;
    wrapped.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int weight = weightValues[i];
        if (weight < 0) throw std::invalid_argument("weight greater then zero");
        wrapped.emplace_back(values[i], weight);
    }
    const WeightRandom<WeightRandomElement<T>> picker{
        std::span<const WeightRandomElement<T>>(wrapped)};
    return picker.Pick(random)->Obj;  // never empty: there is at least one element
}

// min(num, count) independent picks of one WeightRandom; repeats are possible whatever
// nonDuplicate says (the flag is accepted for the callers' sake and changes nothing). A
// negative num gives no picks.
template <std::ranges::input_range R>
requires WeightedElement<std::ranges::range_value_t<R>> std::vector<std::ranges::range_value_t<R>>
GetRandomWeighted(const R& elements, int num, [[maybe_unused]] bool nonDuplicate,
                  IRandomSource& random = IRandomSource::Shared()) {
    using T = std::ranges::range_value_t<R>;
    const auto copy = ToVector(elements);
    const WeightRandom<T> picker{std::span<const T>(copy)};
    const auto count = std::clamp<std::ptrdiff_t>(num, 0, static_cast<std::ptrdiff_t>(copy.size()));
    std::vector<T> picks;
    picks.reserve(static_cast<std::size_t>(count));
    for (std::ptrdiff_t i = 0; i < count; ++i)
        picks.push_back(*picker.Pick(random));
    return picks;
}

// A shuffled copy: for every index i in order, one draw j = Range(0, n) over the whole list
// and a swap of i and j. Not an unbiased shuffle, but the offers of recorded games depend on
// this draw sequence, so it stays.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> GetShuffle(
    const R& elements, IRandomSource& random = IRandomSource::Shared()) {
    auto list = ToVector(elements);
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.Range(0, n);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
}

// items[Range(0, n)] (engine source); nothing, and no draw, for no items.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::optional<std::ranges::range_value_t<R>> Random(
    const R& items, IRandomSource& random = IRandomSource::Shared()) {
    const auto n = static_cast<int>(std::ranges::size(items));
    if (n == 0) return std::nullopt;
    return std::ranges::begin(items)[random.Range(0, n)];
}

// The element at GetRandom(n) (framework source); nothing, and no draw, for no elements. A
// sequence that cannot be indexed is copied first.
template <std::ranges::input_range R>
std::optional<std::ranges::range_value_t<R>> RandomElement(
    const R& elements, IRandomSource& random = IRandomSource::Shared()) {
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        const auto n = static_cast<int>(std::ranges::size(elements));
        if (n == 0) return std::nullopt;
        return std::ranges::begin(elements)[random.GetRandom(n)];
    } else {
        return RandomElement(ToVector(elements), random);
    }
}

// One of values (the enumeration's values in ascending order, as its owner lists them) other
// than excepts, at Range(0, count); nothing, and no draw, when every value is excepted.
template <typename E>
requires std::is_enum_v<E> std::optional<E> RandomEnum(
    std::span<const E> values, std::span<const E> excepts = {},
    IRandomSource& random = IRandomSource::Shared()) {
    std::vector<E> allowed;
    for (const E value : values) {
        if (std::ranges::find(excepts, value) == excepts.end()) allowed.push_back(value);
    }
    return Random(allowed, random);
}

}  // namespace Velmora::scripts::BlockGenerate::RandomUtils
