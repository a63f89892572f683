/*
 * Parses JSON from outside in two passes, so that its size and nesting are known to be acceptable
 * before any value is built. Parse checks the length, runs the text through DepthCheck, which
 * keeps only a counter and an error text, and then parses it again into a document. Depth measures
 * a value that already exists, using a list of pending nodes in place of recursion.
 */
#include "engine/io/BoundedJson.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace engine::BoundedJson {

namespace {

using nlohmann::json;

// Reads the document without building it, only counting open containers; stops at the first
// container past the limit.
class DepthCheck : public nlohmann::json_sax<json> {
  public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error_ = fmt::format("not valid JSON: {0}", e.what());
        return false;
    }

    const std::string& Error() const { return error_; }

  private:
    bool Open() {
        // Returning false makes the parser stop right there. With a limit of 2, "[[1]]" passes and
        // "[[[" is refused at its third bracket.
        if (++depth_ <= maxDepth_) return true;
        error_ = fmt::format("nesting deeper than {0} levels", maxDepth_);
        return false;
    }
    bool Close() {
        // Closing gives the level back, so siblings do not add up: "[[],[]]" reaches 2, not 3.
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string error_;
};

}  // namespace

std::optional<json> Parse(std::string_view text, const JsonLimits& limits, std::string& error) {
    // A text of exactly MaxBytes is still accepted.
    if (text.size() > limits.MaxBytes) {
        error = fmt::format("larger than {0} bytes", limits.MaxBytes);
        return std::nullopt;
    }
    DepthCheck check(limits.MaxDepth);
    if (!json::sax_parse(text, &check)) {
        error = check.Error().empty() ? std::string("not valid JSON") : check.Error();
        return std::nullopt;
    }
    // Known to be valid and shallow enough now.
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

int Depth(const json& value) {
    int deepest = 0;
    // Each entry pairs a node with the number of containers around it. The pointers refer into the
    // caller's value, which must stay unchanged meanwhile.
    std::vector<std::pair<const json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [current, above] = pending.back();
        pending.pop_back();
        // Iterating over a number or string yields that same value once, so without this check it
        // would be queued again forever.
        if (!current->is_structured()) continue;
        // For [1,[2]] the outer array gets 1, the scalar is skipped and the inner array gets 2,
        // which is the result.
        const int depth = above + 1;
        if (depth > deepest) deepest = depth;
        for (const json& child : *current)
            pending.emplace_back(&child, depth);
    }
    return deepest;
}

}  // namespace engine::BoundedJson
