/*
 * Converts between seconds and whole nanoseconds, stopping at the ends of the range instead of
 * overflowing.
 */
#include "engine/core/DurationConversion.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

using Rep = Duration::rep;

// Largest double that still converts to Rep without overflow.
constexpr double kMaxRep = 9.2e18;

Duration FromNanoseconds(double ns) {
    if (ns >= kMaxRep) return Duration::max();
    if (ns <= -kMaxRep) return Duration::min();
    return Duration(static_cast<Rep>(std::llround(ns)));
}

}  // namespace

Duration FromSeconds(double seconds) {
    // NaN fails both range comparisons in FromNanoseconds and would reach the rounding, so it is
    // stopped here.
    if (std::isnan(seconds)) throw std::invalid_argument("Duration - seconds is not a number");
    return FromNanoseconds(seconds * 1e9);
}

double ToSeconds(Duration d) {
    return std::chrono::duration<double>(d).count();
}

Duration SaturatingAdd(Duration a, Duration b) {
    Rep out = 0;
    // A sum can overflow only when both signs agree, so the sign of b tells which end was passed.
    if (__builtin_add_overflow(a.count(), b.count(), &out))
        return b.count() > 0 ? Duration::max() : Duration::min();
    return Duration(out);
}

Duration Scale(Duration d, double factor) {
    // Skips the trip through double, which would round counts above 2^53 ns, about 104 days.
    if (factor == 1.0) return d;
    return FromNanoseconds(static_cast<double>(d.count()) * factor);
}

}  // namespace engine
