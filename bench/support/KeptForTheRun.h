#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace bench_support {

// Objects made once for a whole benchmark run (a game brought to the middle of a match) and
// ended by the benchmarks' main after the last benchmark. An application must end before the
// program's exit begins: the main thread's tween registry is thread-local and goes before any
// static object, so a game kept in a static crashed in its teardown.
void KeepUntilTheEnd(std::function<void()> end);
// Ends what was kept, newest first. The benchmarks' main calls it.
void EndKeptObjects();

template <class T, class... Args>
T& MakeForTheRun(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    KeepUntilTheEnd([object]() mutable { object.reset(); });
    return *object;
}

}  // namespace bench_support
