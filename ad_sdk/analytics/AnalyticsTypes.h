#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ZQ {

// An event's parameters in the order they were added; numbers are written as decimal text.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// A user property of the event-tracking service: a whole number, a number, or a text (dates).
using UserPropertyValue = std::variant<std::int64_t, double, std::string>;
using UserProperties = std::vector<std::pair<std::string, UserPropertyValue>>;

}  // namespace ZQ
