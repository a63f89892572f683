#pragma once

#include <string_view>

namespace ZQ {

// The kind of a configuration source; the SDK settings name the one to use.
enum class RemoteMode { Undefine = 0, Local = 1, Engine = 2, Service = 3 };

constexpr std::string_view ToString(RemoteMode mode) {
    switch (mode) {
        case RemoteMode::Undefine:
            return "Undefine";
        case RemoteMode::Local:
            return "Local";
        case RemoteMode::Engine:
            return "Engine";
        case RemoteMode::Service:
            return "Service";
    }
    return "Undefine";
}

}  // namespace ZQ
