/*
 * Filters log lines by one process-wide bit mask and hands those let through to the engine's log,
 * with a time and tag in front. The level methods all meet in WriteIfAllowed, which reads the mask
 * that SetLogType replaces.
 */
#include "ad_sdk/core/ZQLog.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <ctime>

namespace ZQ {

namespace {

std::atomic<int>& Mask() {
    // A function-local static is built on first use, so logging during another file's static
    // initialisation already finds a mask.
    static std::atomic<int> mask{ZQLog::Enable_All};
    return mask;
}

void WriteIfAllowed(int level, engine::LogLevel severity, std::string_view tag,
                    std::string_view text) {
    // Testing first spares a suppressed line the clock read and the formatting.
    if (!ZQLog::IsAllow(level)) return;
    engine::Log::Write(severity, ZQLog::FormatLine(tag, text));
}

}  // namespace

std::string ZQLog::FormatLine(std::string_view tag, std::string_view text) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} {} {}", fmt::localtime(std::time(nullptr)), tag, text);
}

void ZQLog::Debug(std::string_view tag, std::string_view text) {
    WriteIfAllowed(Enable_Debug, engine::LogLevel::Debug, tag, text);
}

void ZQLog::Info(std::string_view tag, std::string_view text) {
    WriteIfAllowed(Enable_Info, engine::LogLevel::Info, tag, text);
}

void ZQLog::Warning(std::string_view tag, std::string_view text) {
    WriteIfAllowed(Enable_Warning, engine::LogLevel::Warning, tag, text);
}

void ZQLog::Error(std::string_view tag, std::string_view text) {
    WriteIfAllowed(Enable_Error, engine::LogLevel::Error, tag, text);
}

bool ZQLog::IsAllow(int level) {
    // With mask 12 (warning and error), level 8 leaves no bit outside the mask and passes, while
    // level 2 leaves 2 and is refused. Level 0 passes under any mask.
    return (level & ~Mask().load()) == 0;
}

int ZQLog::GetLogType() {
    return Mask().load();
}

void ZQLog::SetLogType(int mask) {
    // Stored before the report, which reads the mask back through IsAllow. The report goes
    // straight to the engine's log, so it is written even when the new mask shuts Info off.
    Mask().store(mask);
    const auto report = [](std::string_view name, int level) {
        engine::Log::Info("IsAllow {0}{1}", name, IsAllow(level) ? "True" : "False");
    };
    report("Enable_Debug", Enable_Debug);
    report("Enable_Info", Enable_Info);
    report("Enable_Warning", Enable_Warning);
    report("Enable_Error", Enable_Error);
}

}  // namespace ZQ
