#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The game's one source of randomness. Draws depend only on the seed, never on the
// standard library, compiler or machine, so a seeded game deals the same blocks everywhere.
//
// Generator: xoshiro256** (Blackman and Vigna), its state filled from the seed by SplitMix64.
// Whole numbers in a range come from the top 32 bits of a draw through Lemire's
// multiply-and-reject mapping, which is exact (no modulo bias) and uses integer arithmetic only.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed0f8b0a7d5eedULL);

    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

    // Uniform in [0, n); 0 when n is 0.
    std::uint32_t Below(std::uint32_t n);

    // The engine's integer draw: uniform min <= r < max. An empty or reversed range gives min.
    int Range(int min, int max);

    // The framework's draw: uniform 0 <= r < n; 0 when n <= 0.
    int GetRandom(int n) {
        return n <= 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(n)));
    }

    // Uniform in [0, 1], both ends reachable (24-bit resolution, like a float's mantissa).
    float Value();

    // The engine's float draw: uniform in [min, max], both ends reachable.
    float RangeFloat(float min, float max) { return min + (max - min) * Value(); }

    // Uniform in [0, 1).
    double NextDouble();

    // The process-wide source that the framework's and engine's plain draws use. Tests reseed it.
    static Random& Shared();

  private:
    std::uint64_t s_[4];
};

}  // namespace engine
