#pragma once

#include "ad_sdk/config/RemoteMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

// One source of configuration values. Remote configuration calls Init() once, polls Ready(),
// reads options strings with GetValue() and game keys with the typed reads.
//
// The typed reads give nothing for a key the source does not hold, so the caller's default
// applies, and throw (ConfigValueError) for a value that does not read as the type; the base
// answers are those of a source that holds nothing.
class RemoteConfigProvider {
  public:
    RemoteConfigProvider() = default;
    RemoteConfigProvider(const RemoteConfigProvider&) = delete;
    RemoteConfigProvider& operator=(const RemoteConfigProvider&) = delete;
    virtual ~RemoteConfigProvider() = default;

    virtual void Init() {}
    virtual bool Ready() { return false; }
    // The value text, "" when the key is absent or the source not ready.
    virtual std::string GetValue(std::string_view /*key*/) { return ""; }
    virtual RemoteMode GetMode() const { return RemoteMode::Undefine; }
    virtual std::optional<double> DoubleValue(std::string_view /*key*/) { return std::nullopt; }
    virtual std::optional<bool> BoolValue(std::string_view /*key*/) { return std::nullopt; }
    virtual std::optional<std::string> StringValue(std::string_view /*key*/) {
        return std::nullopt;
    }
    virtual bool HasKey(std::string_view /*key*/) { return false; }
};

}  // namespace ZQ
