#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {

// One ordered record of what the game asked of its screen, views and services, so a test can
// pin the order of effects across all of them.
class CallLog {
  public:
    void Add(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    std::size_t Count(std::string_view call) const {
        return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
    }
    bool Has(std::string_view call) const { return Count(call) > 0; }
    // Position of the first such call after `from`; npos when none.
    std::size_t IndexOf(std::string_view call, std::size_t from = 0) const {
        for (std::size_t i = from; i < calls_.size(); ++i) {
            if (calls_[i] == call) return i;
        }
        return npos;
    }
    // Only the calls that are among `wanted`, in their order.
    std::vector<std::string> Only(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (const auto& call : calls_) {
            if (std::find(wanted.begin(), wanted.end(), call) != wanted.end()) out.push_back(call);
        }
        return out;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  private:
    std::vector<std::string> calls_;
};

}  // namespace game_test
