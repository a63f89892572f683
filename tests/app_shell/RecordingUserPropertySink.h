/*
 * Records user property calls for tests by appending each one to a list, without merging or
 * dropping repeats. Tests can therefore check the order, the number of calls and whether a
 * property was set once, until Forget empties the list.
 */
#pragma once

#include "app_shell/analytics/IUserPropertySink.h"

#include <ostream>
#include <string>
#include <vector>

namespace appshelltest {

// Keeps every user property set, in order.
class RecordingUserPropertySink final : public Velmora::scripts::Analytics::IUserPropertySink {
  public:
    using Value = Velmora::scripts::Analytics::UserPropertyValue;

    struct Call {
        bool Once = false;
        std::string Name;
        Value PropertyValue;

        friend bool operator==(const Call&, const Call&) = default;
        // Prints a number plainly and a moment as its seconds with an "s", so a failed comparison
        // shows which kind was set.
        friend std::ostream& operator<<(std::ostream& out, const Call& call) {
            out << (call.Once ? "once " : "set ") << call.Name << "=";
            if (const auto* number = std::get_if<std::int64_t>(&call.PropertyValue))
                return out << *number;
            return out << std::get<std::chrono::sys_seconds>(call.PropertyValue)
                              .time_since_epoch()
                              .count()
                       << "s";
        }
    };

    void SetUserProperty(std::string_view name, Value value) override {
        calls_.push_back({false, std::string(name), value});
    }
    void SetUserPropertyOnce(std::string_view name, Value value) override {
        // A repeated call is kept as well, which lets a test notice a property set once too often.
        calls_.push_back({true, std::string(name), value});
    }

    const std::vector<Call>& Calls() const { return calls_; }
    void Forget() { calls_.clear(); }

    // The last number set for `name`, or -1 when none was.
    std::int64_t LastNumber(std::string_view name) const {
        // Searches from the newest call back. If the newest value under the name is a moment,
        // std::get throws.
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->Name == name) return std::get<std::int64_t>(it->PropertyValue);
        return -1;
    }

  private:
    std::vector<Call> calls_;
};

}  // namespace appshelltest
