/*
 * Produces repeatable random numbers from four state words. Seed fills them, NextU64 steps them,
 * and the other draws are built on that step, so changing how many steps a draw takes shifts
 * everything drawn after it.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

// Advances x for the caller, so four calls in a row give four different words and the state cannot
// be all zero, where the generator would stick.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_)
        word = SplitMix64(x);
}

std::uint64_t Random::NextU64() {
    // The result and t use s_[1] before the lines below change it, and the order of those lines
    // fixes the sequence.
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint32_t Random::Below(std::uint32_t n) {
    if (n == 0) return 0;
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n. For n = 6 it is 4, so low values 0 to 3 are redrawn. A low of n or
        // more is above it, which saves the division.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float Random::Value() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(kSteps);
}

double Random::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
