#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <variant>

namespace Velmora::scripts::Analytics {

// A user property's value: a number, or a UTC date and time.
using UserPropertyValue = std::variant<std::int64_t, std::chrono::sys_seconds>;

// Where the player's user properties go (the event-tracking service). Properties are set on the
// service's default app; they do not pass through the event fan-out.
class IUserPropertySink {
  public:
    virtual ~IUserPropertySink() = default;

    // Sets the property, replacing an earlier value.
    virtual void SetUserProperty(std::string_view name, UserPropertyValue value) = 0;
    // Sets the property only if the service has no value for it yet.
    virtual void SetUserPropertyOnce(std::string_view name, UserPropertyValue value) = 0;
};

}  // namespace Velmora::scripts::Analytics
