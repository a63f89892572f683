#pragma once

#include <concepts>
#include <utility>

namespace Velmora::scripts::BlockGenerate {

// Anything a weighted pick can choose among: it carries a whole-number weight.
class IWeightRandomElement {
  public:
    virtual int Weight() const = 0;

  protected:
    IWeightRandomElement() = default;
    IWeightRandomElement(const IWeightRandomElement&) = default;
    IWeightRandomElement& operator=(const IWeightRandomElement&) = default;
    ~IWeightRandomElement() = default;
};

// What WeightRandom needs of its elements; every IWeightRandomElement has it.
template <typename T>
concept WeightedElement = requires(const T& element) {
    { element.Weight() } -> std::convertible_to<int>;
};

// A plain value with a weight, for picks among values that carry none themselves.
template <typename T>
class WeightRandomElement final : public IWeightRandomElement {
  public:
    WeightRandomElement(T obj, int weight) : Obj(std::move(obj)), weight_(weight) {}

    int Weight() const override { return weight_; }

    T Obj;

  private:
    int weight_;
};

}  // namespace Velmora::scripts::BlockGenerate
