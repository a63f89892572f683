/*
 * Both kinds of draw end in Next, which logs the request and then answers from the script.
 */
#include "support/ScriptedRandomSource.h"

#include <fmt/format.h>

#include <stdexcept>

namespace testing_support {

int ScriptedRandomSource::Next(Draw draw) {
    // Recorded before the checks, so a draw that throws still appears in Draws().
    draws_.push_back(draw);
    if (next_ >= script_.size()) {
        throw std::logic_error("ScriptedRandomSource - unscripted draw " + ToString(draw));
    }
    const int value = script_[next_++];
    // The upper bound is exclusive: for [0, 3) a scripted 3 throws, and it already counts as used.
    if (value < draw.low || value >= draw.high) {
        throw std::logic_error(fmt::format("ScriptedRandomSource - scripted {0} does not fit {1}",
                                           value, ToString(draw)));
    }
    return value;
}

std::string ToString(const ScriptedRandomSource::Draw& draw) {
    return fmt::format("{0}[{1}, {2})",
                       draw.kind == ScriptedRandomSource::Kind::Range ? "Range" : "GetRandom",
                       draw.low, draw.high);
}

}  // namespace testing_support
