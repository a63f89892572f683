#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Copies of damaged player data are kept for inspection, each under a name of its own, and only
// the newest few: "<stem>-YYYYMMDD-HHMMSS" in UTC, with "-2", "-3", ... when more than one lands
// in the same second. `stem` is the name the copy is filed under ("settings.json.corrupt").
inline constexpr std::size_t kQuarantineCopiesKept = 5;

// The name for a copy set aside at `now`; `isTaken` says whether a name is in use already.
std::string QuarantineName(std::string_view stem, std::chrono::system_clock::time_point now,
                           const std::function<bool(const std::string&)>& isTaken);

// Of `names` (any names; those that are not copies of `stem` are ignored), the copies beyond
// the newest `keep`, oldest first: the ones to delete. A plain `stem` left by an older version
// counts as the oldest.
std::vector<std::string> QuarantineOverflow(std::string_view stem,
                                            const std::vector<std::string>& names,
                                            std::size_t keep = kQuarantineCopiesKept);

}  // namespace engine
