#pragma once

#include "block_generation/random/RandomSource.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A random source that answers with the draws a test lists, in order, and records every draw
// it was asked for, so a test can pin both what an algorithm draws and what it does with it.
// A scripted value outside the asked range, or a draw past the end of the script, throws.
class ScriptedRandomSource final : public Velmora::scripts::BlockGenerate::IRandomSource {
  public:
    enum class Kind { Range, GetRandom };
    struct Draw {
        Kind kind;
        int low;   // inclusive
        int high;  // exclusive
        friend bool operator==(const Draw&, const Draw&) = default;
    };

    ScriptedRandomSource(std::initializer_list<int> script) : script_(script) {}
    explicit ScriptedRandomSource(std::vector<int> script) : script_(std::move(script)) {}

    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t Remaining() const { return script_.size() - next_; }

  private:
    int DrawRange(int low, int high) override { return Next({Kind::Range, low, high}); }
    int DrawBelow(int n) override { return Next({Kind::GetRandom, 0, n}); }
    int Next(Draw draw);

    std::vector<int> script_;
    std::size_t next_ = 0;
    std::vector<Draw> draws_;
};

std::string ToString(const ScriptedRandomSource::Draw& draw);

}  // namespace testing_support
