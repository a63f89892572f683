#include "engine/platform/ProcessStart.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace engine {

std::optional<Duration> TimeSinceProcessStart() {
#if defined(__linux__)
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: count fields after its closing one.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Fields 3 to 21 (state to itrealvalue), then 22: the start, in clock ticks since boot.
    for (int i = 3; i < 22; ++i)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const auto sinceBoot = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    const auto started = std::chrono::nanoseconds(static_cast<long long>(
        startTicks * 1'000'000'000ULL / static_cast<unsigned long long>(ticksPerSecond)));
    if (started > sinceBoot) return Duration::zero();
    return std::chrono::duration_cast<Duration>(sinceBoot - started);
#else
    return std::nullopt;
#endif
}

}  // namespace engine
