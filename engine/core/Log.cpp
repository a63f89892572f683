/*
 * Sends each message either to the installed sink or to stderr. One mutex guards the sink, the
 * minimum level and the output, so lines from different threads do not mix. ScopedLogCapture swaps
 * its own sink in and puts the old one back, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// A local static is built on first use, so logging also works while other globals are being
// constructed.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    // The sink gets every level, since the minimum level filters only stderr. It runs under the
    // mutex and must not call Log itself.
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level < MinLevel()) return;
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    MinLevel() = level;
}

ScopedLogCapture::ScopedLogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(std::move(previous_));
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
