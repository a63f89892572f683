#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How much of a document read from outside (a player file, a downloaded or shipped file) is
// accepted. The parser itself has no limit, and a value nested deeply enough exhausts the stack
// of whatever walks it later (copying, printing, destroying), so the limits are checked before
// anything is built.
struct JsonLimits {
    std::size_t MaxBytes = 0;
    // Containers (objects and arrays) open at once; a scalar document has depth 0.
    int MaxDepth = 0;
};

// The limits of the player's own files: far above what the game writes.
inline constexpr JsonLimits kPlayerFileLimits{16u * 1024u * 1024u, 64};

namespace BoundedJson {

// The document in `text`, or nothing (with the reason in `error`) when it is not valid JSON,
// is longer than limits.MaxBytes or nests deeper than limits.MaxDepth. Depth is counted while
// reading, so a refused document is never built.
std::optional<nlohmann::json> Parse(std::string_view text, const JsonLimits& limits,
                                    std::string& error);

// How deeply containers nest in `value` (0 for a scalar, 1 for [] or {}), found without
// recursion so any value can be measured.
int Depth(const nlohmann::json& value);

}  // namespace BoundedJson

}  // namespace engine
