#pragma once

#include <cstdint>

namespace bench_support {

// How many times operator new has run in this program so far. The program that links this
// counts every allocation of its own code and of the game's (C libraries' malloc aside).
std::uint64_t AllocationCount();

}  // namespace bench_support
