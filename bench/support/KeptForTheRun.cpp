/*
 * Holds end callbacks in one shared list and runs them last in, first out.
 */
#include "bench/support/KeptForTheRun.h"

#include <vector>

namespace bench_support {

namespace {

std::vector<std::function<void()>>& Kept() {
    static std::vector<std::function<void()>> kept;
    return kept;
}

}  // namespace

void KeepUntilTheEnd(std::function<void()> end) {
    Kept().push_back(std::move(end));
}

void EndKeptObjects() {
    auto& kept = Kept();
    while (!kept.empty()) {
        // Taken off the list before it runs, so an end may itself keep another.
        auto end = std::move(kept.back());
        kept.pop_back();
        end();
    }
}

}  // namespace bench_support
